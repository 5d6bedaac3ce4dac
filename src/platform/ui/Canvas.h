// The root of a user interface. A screen canvas is laid out for 800 × 450
// units and scaled so that this fits the screen in both directions: a wider
// screen gives it more than 800 units of width, a taller one more than 450 of
// height, and widgets anchored to an edge or corner stay on that edge. A
// canvas that keeps rules measured across the screen's width (the flight
// stick's halves) matches the width instead: always 800 wide, as tall as the
// aspect makes it. Widgets are RectTransforms below it.
// A world-space canvas instead sits in the world at its object's position
// (a bar under a plane): `worldSize` canvas units, each `worldUnitsPerUnit`
// world units, seen through the main camera. It takes no pointers.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace platform {

struct Screen;

class Canvas : public Component {
  public:
    SKYLULL_COMPONENT(Canvas)

    // The layout every screen canvas is designed for.
    static constexpr float kWidth = 800.0f;
    static constexpr float kHeight = 450.0f;

    enum class Scaling { FitBoth, MatchWidth };

    // Pixels per unit of a fitting canvas on `screen`: the 800 × 450 layout
    // just fits. Pointer positions are given in these units.
    static float fitScale(const Screen& screen);

    // Canvases draw in this order (higher on top); ties in creation order.
    int sortingOrder = 0;
    Scaling scaling = Scaling::FitBoth;
    bool worldSpace = false;
    Vec2 worldSize{100.0f, 100.0f};
    float worldUnitsPerUnit = 0.01f;

    // The whole canvas in canvas units for the engine's current screen.
    Rect rect() const;
    // Pixels per canvas unit on the current screen.
    float pixelsPerUnit() const;
    // Where canvas point (0, 0) lands on the screen, in pixels (y down).
    Vec2 pixelOrigin() const;
    // This screen canvas' units per pointer unit (pointer positions are in
    // units of a fitting canvas; both start at the screen's lower-left
    // corner, so a position converts by this factor alone). 1 for a fitting
    // or world-space canvas.
    float unitsPerPointerUnit() const;
    // `r` (canvas units) on the screen, in pixels with y down: `min` is its
    // top-left corner, `max` its lower-right one.
    Rect toPixels(const Rect& r) const;
};

}  // namespace platform
