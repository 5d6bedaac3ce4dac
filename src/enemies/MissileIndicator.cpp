/*
 * Links the shared edge logic to one missile: start() takes the player and the inset from it, and
 * update() writes the visibility back to it.
 */
#include "enemies/MissileIndicator.h"

#include "enemies/Missilephysics.h"

namespace enemies {

Missilephysics* MissileIndicator::missile() {
    auto* m = missile_.on(target.get());
    if (!m) warnOnce("its target carries no Missilephysics; no marker is shown");
    return m;
}

void MissileIndicator::start() {
    if (spriterenderer) spriterenderer->enabled = true;
    if (Missilephysics* m = missile()) {
        // Read once here and not refreshed, so the missile must already hold its player and its
        // inset when start() runs.
        player = m->player;
        indicatorbuffer = m->indicatorbuffer;
    }
}

void MissileIndicator::update() {
    Missilephysics* m = missile();
    // This check also guards followTarget(), which uses target without testing it.
    if (!m) return;
    const std::optional<bool> visible = followTarget();
    // With no answer, the marker and the missile's onscreen flag stay as they were.
    if (!visible) return;
    if (spriterenderer) spriterenderer->enabled = !*visible;
    m->onscreen = *visible;
}

}  // namespace enemies
