#include "enemies/PlaneIndicator.h"

#include <algorithm>
#include <cmath>

#include "enemies/Threat.h"
#include "platform/core/Description.h"

namespace enemies {

namespace {

// An off-screen threat is at least half a screen from the player, so the
// arrow's divisor never comes near this in play. It only keeps a stale or
// unset distance of 0 from blowing the arrow up to an infinite size.
constexpr float kNearestArrowDistance = 1.0f;

}  // namespace

Threat* PlaneIndicator::threat() {
    auto* t = threat_.on(target.get());
    if (!t) warnOnce("its target carries no threat behaviour; no arrow is shown");
    return t;
}

void PlaneIndicator::start() {
    if (spriterenderer) spriterenderer->enabled = true;
    if (Threat* t = threat()) {
        player = t->player;
        if (const auto buffer = t->handedIndicatorBuffer()) indicatorbuffer = *buffer;
    }
}

void PlaneIndicator::update() {
    Threat* t = threat();
    if (!t) return;
    const std::optional<bool> visible = followTarget();
    if (!visible) return;
    platform::Transform& own = gameObject().transform();
    const platform::Vec2 at = target->transform().position().xy();
    distancetoplayer = t->radarDistance();

    // One check that the sprite lives serves the whole frame.
    platform::SpriteRenderer* sprite = spriterenderer.get();
    if (*visible) {
        if (sprite) sprite->enabled = false;
        t->onscreen = true;
        return;
    }
    if (distancetoplayer < radarrange) {
        if (sprite) sprite->enabled = true;
        const float size = scale / std::max(distancetoplayer, kNearestArrowDistance);
        own.setLocalScale({size, size, 1.0f});
        targetpos = at;
        const platform::Vec2 here = own.position().xy();
        direction =
            std::atan2(here.y - targetpos.y, here.x - targetpos.x) * platform::kDegreesPerRadian +
            180.0f;
        own.setRotation(direction);
    } else if (sprite) {
        sprite->enabled = false;
    }
    t->onscreen = false;
}

void PlaneIndicator::describe(platform::Description& out) const {
    EdgeIndicator::describe(out);
    out.field("targetpos", targetpos);
    out.field("scale", scale);
    out.field("distancetoplayer", distancetoplayer);
    out.field("direction", direction);
    out.field("radarrange", radarrange);
}

}  // namespace enemies
