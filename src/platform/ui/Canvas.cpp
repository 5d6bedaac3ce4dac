#include "platform/ui/Canvas.h"

#include "platform/core/Engine.h"

namespace platform {

Rect Canvas::rect() const {
    const float aspect = engine().screen().aspect();
    return {{0.0f, 0.0f}, {kWidth, aspect > 0.0f ? kWidth / aspect : kWidth}};
}

float Canvas::pixelsPerUnit() const {
    return engine().screen().width / kWidth;
}

}  // namespace platform
