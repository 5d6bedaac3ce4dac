/*
 * Sets the alpha of the stick's images each frame as built alpha times player setting times a
 * share for nearby planes. The built alphas and the list of planes are taken once in start(), so a
 * plane created later does not fade the stick.
 */
#include "player/StickOpacity.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "player/Playercontroller.h"
#include "shared/PrefKeys.h"

namespace player {

using platform::Vec2;

void StickOpacity::start() {
    // Kept apart because update() overwrites color.a; scaling the live value would fade the stick
    // further every frame.
    if (ring) ringAlpha_ = ring->color.a;
    if (knob) knobAlpha_ = knob->color.a;
    for (const auto& object : scene().objects()) {
        if (object->getComponent<Playercontroller>()) planes_.emplace_back(object.get());
    }
}

void StickOpacity::update() {
    float opacity = 1.0f;
    if (shared::has(prefs(), shared::keys::stickopacity)) {
        opacity = shared::read(prefs(), shared::keys::stickopacity);
        // std::clamp would let a NaN through, so a non-finite setting counts as fully solid.
        if (!std::isfinite(opacity)) opacity = 1.0f;
        opacity = std::clamp(opacity, kFaintest, 1.0f);
    }
    // Applied after the clamp, so a near plane can take the stick below kFaintest.
    opacity *= makeWay();
    if (ring) ring->color.a = ringAlpha_ * opacity;
    if (knob) knob->color.a = knobAlpha_ * opacity;
}

float StickOpacity::makeWay() const {
    if (!ring || !ring->gameObject().activeInHierarchy()) return 1.0f;
    const auto* rect = ring->gameObject().getComponent<platform::RectTransform>();
    const platform::Canvas* canvas = rect ? rect->canvas() : nullptr;
    const platform::Camera* camera = platform::Camera::main(scene());
    // Without a usable canvas or camera the distance cannot be measured, so the stick keeps its
    // full share; the scale test also guards the division below.
    if (!canvas || !camera || !camera->valid() || !(canvas->pixelsPerUnit() > 0.0f)) return 1.0f;
    const float unitsPerPixel = 1.0f / canvas->pixelsPerUnit();
    const Vec2 origin = canvas->pixelOrigin();
    const platform::Rect area = rect->rect();
    const Vec2 centre = area.centre();
    const float edge = area.size().x * 0.5f + clearance;
    float share = 1.0f;
    for (const auto& plane : planes_) {
        if (!plane || !plane->activeInHierarchy()) continue;
        // Screen pixels (y down) to canvas units (y up from the bottom left).
        const Vec2 pixel = camera->worldToScreen(plane->transform().position().xy());
        const Vec2 onCanvas{(pixel.x - origin.x) * unitsPerPixel,
                            (origin.y - pixel.y) * unitsPerPixel};
        const float distance = (onCanvas - centre).length();
        // With edge 120 and fadeBand 40, a distance of 140 gives t = 0.5; an overPlaneShare of 0.2
        // then yields a share of 0.6. A band of 0 switches at the edge instead of dividing by
        // zero.
        const float t = fadeBand > 0.0f ? std::clamp((distance - edge) / fadeBand, 0.0f, 1.0f)
                                        : (distance > edge ? 1.0f : 0.0f);
        // The lowest share wins, so one near plane is enough to fade the stick.
        share = std::min(share, overPlaneShare + (1.0f - overPlaneShare) * t);
    }
    return share;
}

}  // namespace player
