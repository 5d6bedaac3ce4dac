#include "enemies/MissileIndicator.h"

#include "enemies/Missilephysics.h"
#include "enemies/VisibleArea.h"
#include "platform/core/Description.h"
#include "platform/core/Log.h"
#include "player/Playercontroller.h"

namespace enemies {

Missilephysics* MissileIndicator::missile() {
    auto* m = target ? target->getComponent<Missilephysics>() : nullptr;
    if (!m && !warned_) {
        warned_ = true;
        platform::Log::warning("MissileIndicator on \"" + gameObject().name +
                               "\": its target carries no Missilephysics; no marker is shown");
    }
    return m;
}

void MissileIndicator::start() {
    if (spriterenderer) spriterenderer->enabled = true;
    if (Missilephysics* m = missile()) {
        player = m->player;
        indicatorbuffer = m->indicatorbuffer;
    }
}

void MissileIndicator::update() {
    Missilephysics* m = missile();
    auto* pc = player ? player->getComponent<player::Playercontroller>() : nullptr;
    if (!m) return;
    if (!pc) {
        if (!warned_) {
            warned_ = true;
            platform::Log::warning("MissileIndicator on \"" + gameObject().name +
                                   "\": no player with a Playercontroller to take the screen from");
        }
        return;
    }
    const VisibleArea area = VisibleArea::of(*pc);
    cameraleftbound = area.left;
    camerarightbound = area.right;
    camerabottombound = area.bottom;
    cameratopbound = area.top;

    const platform::Vec2 at = target->transform().position().xy();
    position = area.clampInset(at, indicatorbuffer);
    gameObject().transform().setPosition(platform::Vec3{position, 0.0f});

    const bool visible = area.contains(at);
    if (spriterenderer) spriterenderer->enabled = !visible;
    m->onscreen = visible;
}

void MissileIndicator::describe(platform::Description& out) const {
    out.field("target", target.get());
    out.field("player", player.get());
    out.field("indicatorbuffer", indicatorbuffer);
    out.field("cameraleftbound", cameraleftbound);
    out.field("camerarightbound", camerarightbound);
    out.field("cameratopbound", cameratopbound);
    out.field("camerabottombound", camerabottombound);
    out.field("position", position);
}

}  // namespace enemies
