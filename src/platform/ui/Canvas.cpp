#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace platform {

Rect Canvas::rect() const {
    if (worldSpace) return {{0.0f, 0.0f}, worldSize};
    const float aspect = services().get<Screen>().aspect();
    return {{0.0f, 0.0f}, {kWidth, aspect > 0.0f ? kWidth / aspect : kWidth}};
}

float Canvas::pixelsPerUnit() const {
    if (!worldSpace) return services().get<Screen>().width / kWidth;
    const Camera* camera = Camera::main(scene());
    return camera ? camera->pixelsPerUnit() * worldUnitsPerUnit : 0.0f;
}

Vec2 Canvas::pixelOrigin() const {
    if (!worldSpace) return {0.0f, static_cast<float>(services().get<Screen>().height)};
    const Camera* camera = Camera::main(scene());
    if (!camera) return {};
    // The canvas is centred on its object, and shakes with the world it sits in.
    const Vec2 centre = camera->worldToDrawn(gameObject().transform().position().xy());
    const float scale = pixelsPerUnit();
    return {centre.x - worldSize.x * 0.5f * scale, centre.y + worldSize.y * 0.5f * scale};
}

}  // namespace platform
