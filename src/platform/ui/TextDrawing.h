// Drawing text on the canvas, shared by labels and input fields: a widget's
// font at its size in pixels (font size in canvas units times the screen's
// pixels per unit, so text is crisp on every screen), and where a rasterised
// block sits in a rectangle for its alignment. Only the canvas's own drawing
// code includes this: it works on the renderer's types.
#pragma once

#include <SDL.h>

#include <string_view>

#include "platform/render/Color.h"
#include "platform/ui/TextCache.h"
#include "platform/ui/TextStyle.h"

namespace platform {

class CanvasPainter;

struct CanvasFont {
    TTF_Font* font = nullptr;
    int pixelSize = 0;
    explicit operator bool() const { return font != nullptr; }
};

// The font for `fontSize` canvas units on the painter's screen; empty when the
// size rounds to nothing or no font can draw it.
CanvasFont canvasFont(const CanvasPainter& painter, std::string_view family, float fontSize,
                      std::string_view text = {});

// `text` in `color`, rasterised through the shared cache, with lines broken at
// `wrapWidth` pixels (0: no wrapping) and lined up as `alignment` says. Copy
// it untinted (white).
TextTexture rasteriseText(const CanvasPainter& painter, CanvasFont font, std::string_view text,
                          Color color, int wrapWidth, TextAlignment alignment);

// Where a block of `width` x `height` pixels goes in `area` (pixels), on whole
// pixels so glyphs stay sharp. A block larger than the area overflows it
// evenly around the alignment point.
SDL_FRect placeText(int width, int height, const SDL_FRect& area, TextAlignment alignment);

}  // namespace platform
