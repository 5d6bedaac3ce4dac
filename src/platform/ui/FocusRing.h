// The ring around the focused widget of each scope that shows one (see
// FocusScope): drawn after every canvas, so nothing on the panel covers it,
// just outside the widget's rectangle with a fainter glow around it that
// pulses gently, so it reads as the focus and not as part of the widget.
#pragma once

namespace platform {

class CanvasPainter;
class Scene;

// Canvas units.
inline constexpr float kFocusRingGap = 3.0f;
inline constexpr float kFocusRingWidth = 4.0f;
inline constexpr float kFocusGlowWidth = 5.0f;

void drawFocusRings(CanvasPainter& painter, Scene& scene);

}  // namespace platform
