/*
 * Places an indicator on the screen edge and reports whether its target is visible. Each
 * followTarget() call reads the screen area anew from the player, then derives both results from
 * the same target point. It dereferences target unchecked, so the caller must make sure beforehand
 * that there is one.
 */
#include "enemies/EdgeIndicator.h"

#include "enemies/VisibleArea.h"
#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace enemies {

void EdgeIndicator::warnOnce(std::string_view problem) {
    // The flag covers all problems together: after the first warning, a different problem is not
    // logged either.
    if (warned_) return;
    warned_ = true;
    platform::Log::warning(std::string(typeName()) + " on \"" + gameObject().name +
                           "\": " + std::string(problem));
}

std::optional<bool> EdgeIndicator::followTarget() {
    auto* pc = playerView_.on(player.get());
    if (!pc) {
        warnOnce("no player to take the screen from");
        // An empty result means "unknown" and differs from false, which means off screen. The
        // edges and the position keep their last values.
        return std::nullopt;
    }
    const VisibleArea area = VisibleArea::of(*pc);
    cameraleftbound = area.left;
    camerarightbound = area.right;
    camerabottombound = area.bottom;
    cameratopbound = area.top;
    const platform::Vec2 at = target->transform().position().xy();
    position = area.clampInset(at, indicatorbuffer);
    gameObject().transform().setPosition(platform::Vec3{position, 0.0f});
    // Tests the target's own point, not the clamped position, which says nothing about whether the
    // target has left the screen.
    return area.contains(at);
}

void EdgeIndicator::describe(platform::Description& out) const {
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
