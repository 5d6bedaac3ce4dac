// The ring around the focused widget of each scope that shows one (see
// FocusScope): drawn after every canvas, so nothing on the panel covers it,
// just outside the widget's rectangle with a fainter glow around it that
// pulses gently, so it reads as the focus and not as part of the widget.
#pragma once

namespace platform {

class CanvasPainter;
class Scene;

// Canvas units. Ring and glow together stay within 8 units of the widget, the
// narrowest gap the game's button columns leave, so they never cover a
// neighbour.
inline constexpr float kFocusRingGap = 2.0f;
inline constexpr float kFocusRingWidth = 3.0f;
inline constexpr float kFocusGlowWidth = 3.0f;

void drawFocusRings(CanvasPainter& painter, Scene& scene);

}  // namespace platform
