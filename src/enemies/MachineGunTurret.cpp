/*
 * Turns toward a target in range and fires from the muzzles at a fixed rhythm. update() calls
 * firebullet() every frame the target is in range; firebullet() itself checks the cooldown and
 * restarts it after a burst. Each bullet learns its shooter, heading, range and speeds through its
 * Projectile.
 */
#include "enemies/MachineGunTurret.h"

#include "enemies/Aim.h"
#include "enemies/Projectile.h"
#include "platform/core/Description.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace enemies {

namespace {
constexpr float kFiringRange = 5.0f;
}  // namespace

void MachineGunTurret::update() {
    if (target) {
        targetpos = target->transform().position();
        const platform::Vec2 at = gameObject().transform().position().xy();
        // The comparison is strict: a target at exactly 5 units is not fired at, and the turret
        // keeps its last heading.
        if (planarDistance(at, targetpos.xy()) < kFiringRange) {
            direction = aimAt(at, targetpos.xy());
            gameObject().transform().setRotation(direction);
            firebullet(bulletColor);
        }
    }
    // Also counts with no target in range, so a turret that has been idle long enough fires as
    // soon as one comes close.
    bulletcooldowntimer += time().deltaTime;
}

void MachineGunTurret::firebullet(platform::Color colour) {
    // Equality passes: with a cooldown of 0.5 the burst goes off once the timer reads 0.5. Leaving
    // here does not touch the timer.
    if (bulletcooldown > bulletcooldowntimer || !bulletprefab) return;
    for (const auto& muzzle : spawnpoint) {
        // An empty muzzle entry is skipped and the others still fire.
        if (!muzzle) continue;
        platform::GameObject& shot =
            scene().instantiate(bulletprefab, muzzle->transform().position(), 0.0f);
        // Overwritten for each muzzle, so after a burst it refers to the last bullet made.
        bullet = shot;
        auto* b = shot.getComponent<Projectile>();
        if (!b) continue;
        b->takeShotOrders({gameObject(), direction, range, speed, randspeed});
        if (auto* sprite = shot.getComponent<platform::SpriteRenderer>()) sprite->color = colour;
    }
    // Restarted once after the loop, so that all muzzles share one cooldown; a restart inside it
    // would not change the current burst, but would miss one with no usable muzzle.
    bulletcooldowntimer = 0.0f;
}

void MachineGunTurret::describe(platform::Description& out) const {
    out.field("direction", direction);
    out.field("bulletcooldown", bulletcooldown);
    out.field("bulletcooldowntimer", bulletcooldowntimer);
    out.field("speed", speed);
}

}  // namespace enemies
