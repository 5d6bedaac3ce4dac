#include "enemies/PlaneIndicator.h"

#include <algorithm>
#include <cmath>

#include "enemies/Threat.h"
#include "enemies/VisibleArea.h"
#include "platform/core/Description.h"
#include "platform/core/Log.h"
#include "player/Playercontroller.h"

namespace enemies {

namespace {

// An off-screen threat is at least half a screen from the player, so the
// arrow's divisor never comes near this in play. It only keeps a stale or
// unset distance of 0 from blowing the arrow up to an infinite size.
constexpr float kNearestArrowDistance = 1.0f;

}  // namespace

Threat* PlaneIndicator::threat() {
    auto* t = target ? target->getComponent<Threat>() : nullptr;
    if (!t && !warned_) {
        warned_ = true;
        platform::Log::warning("PlaneIndicator on \"" + gameObject().name +
                               "\": its target carries no threat behaviour; no arrow is shown");
    }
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
    auto* pc = player ? player->getComponent<player::Playercontroller>() : nullptr;
    if (!t) return;
    if (!pc) {
        if (!warned_) {
            warned_ = true;
            platform::Log::warning("PlaneIndicator on \"" + gameObject().name +
                                   "\": no player with a Playercontroller to take the screen from");
        }
        return;
    }
    const VisibleArea area = VisibleArea::of(*pc);
    cameraleftbound = area.left;
    camerarightbound = area.right;
    camerabottombound = area.bottom;
    cameratopbound = area.top;

    platform::Transform& own = gameObject().transform();
    const platform::Vec2 at = target->transform().position().xy();
    position = area.clampInset(at, indicatorbuffer);
    own.setPosition(platform::Vec3{position, 0.0f});
    distancetoplayer = t->radarDistance();

    if (area.contains(at)) {
        if (spriterenderer) spriterenderer->enabled = false;
        t->onscreen = true;
        return;
    }
    if (distancetoplayer < radarrange) {
        if (spriterenderer) spriterenderer->enabled = true;
        const float size = scale / std::max(distancetoplayer, kNearestArrowDistance);
        own.setLocalScale({size, size, 1.0f});
        targetpos = at;
        const platform::Vec2 here = own.position().xy();
        direction =
            std::atan2(here.y - targetpos.y, here.x - targetpos.x) * platform::kDegreesPerRadian +
            180.0f;
        own.setRotation(direction);
    } else if (spriterenderer) {
        spriterenderer->enabled = false;
    }
    t->onscreen = false;
}

void PlaneIndicator::describe(platform::Description& out) const {
    out.field("target", target.get());
    out.field("player", player.get());
    out.field("indicatorbuffer", indicatorbuffer);
    out.field("cameraleftbound", cameraleftbound);
    out.field("camerarightbound", camerarightbound);
    out.field("cameratopbound", cameratopbound);
    out.field("camerabottombound", camerabottombound);
    out.field("position", position);
    out.field("targetpos", targetpos);
    out.field("scale", scale);
    out.field("distancetoplayer", distancetoplayer);
    out.field("direction", direction);
    out.field("radarrange", radarrange);
}

}  // namespace enemies
