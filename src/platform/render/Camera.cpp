/*
 * Maps between world units and screen pixels with one scale, taken from the screen's height and
 * the visible half height. The screen is read anew on each call, so a resize needs no notice here.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Services.h"
#include "platform/render/Screen.h"

namespace platform {

Camera* Camera::main(Scene& scene) {
    return scene.findComponent<Camera>();
}

float Camera::viewHalfHeight() const {
    const float aspect = services().get<Screen>().aspect();
    // With halfHeight 5, minHalfWidth 4 and an aspect of 0.5, 4 / 0.5 = 8 wins, and halfWidth()
    // comes out as 4.
    return std::max(halfHeight, minHalfWidth / aspect);
}

float Camera::halfWidth() const {
    return viewHalfHeight() * services().get<Screen>().aspect();
}

float Camera::pixelsPerUnit() const {
    // The 0 marks the camera as not valid and keeps a zero height out of the division.
    if (!std::isfinite(halfHeight) || halfHeight <= 0.0f) return 0.0f;
    return static_cast<float>(services().get<Screen>().height) / (2.0f * viewHalfHeight());
}

Vec2 Camera::centre() const {
    return gameObject().transform().position().xy();
}

Vec2 Camera::worldToScreen(Vec2 world) const {
    const Screen& screen = services().get<Screen>();
    const float scale = pixelsPerUnit();
    const Vec2 offset = world - centre();
    // At 100 pixels per unit on an 800 by 1000 screen, a point (1, 2) from the centre lands at
    // (500, 300); y is subtracted because screen y runs down.
    return {static_cast<float>(screen.width) * 0.5f + offset.x * scale,
            static_cast<float>(screen.height) * 0.5f - offset.y * scale};
}

Vec2 Camera::screenToWorld(Vec2 screen) const {
    const float scale = pixelsPerUnit();
    if (scale <= 0.0f) return centre();
    const Screen& size = services().get<Screen>();
    return centre() + Vec2{(screen.x - static_cast<float>(size.width) * 0.5f) / scale,
                           (static_cast<float>(size.height) * 0.5f - screen.y) / scale};
}

void Camera::describe(Description& out) const {
    out.field("halfHeight", halfHeight);
    out.field("shake", shake);
}

}  // namespace platform
