// The root of a user interface: 800 units wide on every screen, as tall as
// the screen's aspect makes it. Widgets are RectTransforms below it.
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

    // The whole canvas in canvas units for the engine's current screen.
    Rect rect() const;
    // Pixels per canvas unit on the current screen.
    float pixelsPerUnit() const;
};

}  // namespace platform
