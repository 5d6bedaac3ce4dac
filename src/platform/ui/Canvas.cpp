/*
 * Works out how large a canvas is in its own units and where those units land in screen pixels.
 * Three cases run through it: fitted both ways, matched to the width, or placed in the world
 * through the main camera. toPixels combines pixelOrigin and pixelsPerUnit, so those two must
 * treat each case alike.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace platform {

float Canvas::fitScale(const Screen& screen) {
    if (screen.width <= 0 || screen.height <= 0) return 1.0f;
    return std::min(screen.width / kWidth, screen.height / kHeight);
}

Rect Canvas::rect() const {
    if (worldSpace) return {{0.0f, 0.0f}, worldSize};
    const Screen& screen = services().get<Screen>();
    if (scaling == Scaling::MatchWidth) {
        const float aspect = screen.aspect();
        return {{0.0f, 0.0f}, {kWidth, aspect > 0.0f ? kWidth / aspect : kWidth}};
    }
    if (screen.width <= 0 || screen.height <= 0) return {{0.0f, 0.0f}, {kWidth, kHeight}};
    // At 1600 × 720 the scale is min(2, 1.6) = 1.6, giving a canvas of 1000 × 450 units.
    const float scale = fitScale(screen);
    return {{0.0f, 0.0f}, {screen.width / scale, screen.height / scale}};
}

float Canvas::pixelsPerUnit() const {
    if (!worldSpace) {
        const Screen& screen = services().get<Screen>();
        return scaling == Scaling::MatchWidth ? screen.width / kWidth : fitScale(screen);
    }
    const Camera* camera = Camera::main(scene());
    // Without a main camera the scale is 0, so toPixels gives rectangles with no area.
    return camera ? camera->pixelsPerUnit() * worldUnitsPerUnit : 0.0f;
}

Vec2 Canvas::pixelOrigin() const {
    if (!worldSpace) return {0.0f, static_cast<float>(services().get<Screen>().height)};
    const Camera* camera = Camera::main(scene());
    if (!camera) return {};
    // The canvas is centred on its object, and shakes with the world it sits in.
    const Vec2 centre = camera->worldToDrawn(gameObject().transform().position().xy());
    const float scale = pixelsPerUnit();
    // The lower-left corner: pixel y grows downwards, so half the height is added.
    return {centre.x - worldSize.x * 0.5f * scale, centre.y + worldSize.y * 0.5f * scale};
}

float Canvas::unitsPerPointerUnit() const {
    if (worldSpace || scaling == Scaling::FitBoth) return 1.0f;
    const float scale = pixelsPerUnit();
    // At 1600 × 720 this is 1.6 / 2 = 0.8, so pointer x 1000 is canvas x 800.
    return scale > 0.0f ? fitScale(services().get<Screen>()) / scale : 1.0f;
}

Rect Canvas::toPixels(const Rect& r) const {
    const Vec2 origin = pixelOrigin();
    const float scale = pixelsPerUnit();
    return {{origin.x + r.min.x * scale, origin.y - r.max.y * scale},
            {origin.x + r.max.x * scale, origin.y - r.min.y * scale}};
}

}  // namespace platform
