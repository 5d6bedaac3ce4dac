/*
 * Start records the children's local offsets once, and each late update recomputes their world
 * positions from those and the camera, so no error accumulates.
 */
#include "scenes/ParallaxLayer.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace scenes {

using platform::Vec2;

namespace {
// v wrapped into [-size / 2, size / 2).
float wrap(float v, float size) {
    return v - size * std::floor(v / size + 0.5f);
}
}  // namespace

void ParallaxLayer::start() {
    for (const auto* child : gameObject().children()) {
        bases_.push_back(child->transform().localPosition().xy());
    }
}

void ParallaxLayer::lateUpdate() {
    if (!camera) return;
    const Vec2 c = camera->transform().position().xy();
    const auto& children = gameObject().children();
    for (std::size_t i = 0; i < children.size() && i < bases_.size(); ++i) {
        const Vec2 drifted = bases_[i] + c * follow;
        // With base x 0, follow 0.5, span 40 and the camera at 50, drifted is 25; -25 wraps to 15,
        // placing the child at 65.
        const Vec2 offset{wrap(drifted.x - c.x, span.x), wrap(drifted.y - c.y, span.y)};
        auto& t = children[i]->transform();
        t.setPosition(platform::Vec3(c + offset, t.position().z));
    }
}

}  // namespace scenes
