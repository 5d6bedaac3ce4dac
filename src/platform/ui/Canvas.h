// The root of a user interface: 800 units wide on every screen, as tall as
// the screen's aspect makes it. Widgets are RectTransforms below it.
// A world-space canvas instead sits in the world at its object's position
// (a bar under a plane): `worldSize` canvas units, each `worldUnitsPerUnit`
// world units, seen through the main camera. It takes no pointers.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace platform {

class Canvas : public Component {
  public:
    SKYLULL_COMPONENT(Canvas)

    static constexpr float kWidth = 800.0f;

    // Canvases draw in this order (higher on top); ties in creation order.
    int sortingOrder = 0;
    bool worldSpace = false;
    Vec2 worldSize{100.0f, 100.0f};
    float worldUnitsPerUnit = 0.01f;

    // The whole canvas in canvas units for the engine's current screen.
    Rect rect() const;
    // Pixels per canvas unit on the current screen.
    float pixelsPerUnit() const;
    // Where canvas point (0, 0) lands on the screen, in pixels (y down).
    Vec2 pixelOrigin() const;
};

}  // namespace platform
