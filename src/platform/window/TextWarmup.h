// Cuts, ahead of the first frame, the glyphs of the texts a freshly built scene
// shows, at the sizes its canvases draw them, into the fonts that frame will
// use: opening a font and hinting and rendering its glyphs is most of what a
// first frame's texts cost. A windowed start does it on its helper thread
// while the window opens; the first frame then finds the fonts open and their
// glyphs cached, and draws exactly what it would have drawn.
#pragma once

namespace platform {

class FontLibrary;
class Scene;

// Opens in `fonts` the font of each shown label of `scene` on a screen-space
// canvas, at the pixel size the canvas gives it on the scene's screen, and
// renders the label's text once with it (the picture is thrown away). Labels
// with letters beyond ASCII are skipped: they may be drawn in another font.
// Reads `scene` only; `fonts` must not be in use elsewhere meanwhile.
void warmTexts(FontLibrary& fonts, const Scene& scene);

}  // namespace platform
