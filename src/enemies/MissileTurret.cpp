/*
 * Aims at the player in range and launches missiles whenever a timer passes a randomly shifted
 * threshold. update() does the aiming and the timing; spawn() makes the missile, gives it its
 * orders and restarts the timer. spawn() does not look at the timer itself, so a direct call
 * launches at once.
 */
#include "enemies/MissileTurret.h"

#include "enemies/Aim.h"
#include "enemies/Missilephysics.h"
#include "platform/core/Description.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace enemies {

namespace {
constexpr float kLaunchRange = 10.0f;
}  // namespace

void MissileTurret::start() {
    // Starts the timer full, so the first missile does not have to wait a whole spawnrate.
    spawntimer = spawnrate;
}

void MissileTurret::update() {
    if (player) {
        targetpos = player->transform().position();
        const platform::Vec2 at = gameObject().transform().position().xy();
        if (planarDistance(at, targetpos.xy()) < kLaunchRange) {
            direction = aimAt(at, targetpos.xy());
            gameObject().transform().setRotation(direction);
            // Drawn anew each frame in range, so the threshold moves from frame to frame. With
            // spawnrate 3, spawnrandom 1 and r = -1 the timer must exceed 2; with r = 0 it must
            // exceed 3.
            const int r = random().range(-1, 1);
            if (spawntimer > spawnrate + spawnrandom * static_cast<float>(r)) spawn();
        }
    }
    // Runs on while the player is away or out of range, so a late arrival can be fired at right
    // away.
    spawntimer += time().deltaTime;
}

void MissileTurret::spawn() {
    if (!missileprefab || !spawnposition) {
        platform::Log::warning("MissileTurret on \"" + gameObject().name +
                               "\": no missile template or launch point");
        // Restarted on failure too, so that the warning comes at the pace of launches and not
        // every frame.
        spawntimer = 0.0f;
        return;
    }
    platform::GameObject& launched = scene().instantiate(
        missileprefab, spawnposition->transform().position(), 0.0f, missilecontroller.get());
    missile = launched;
    // Its own flight values, never the creative keys; its missiles keep the
    // ice burst of their template.
    if (auto* m = launched.getComponent<Missilephysics>()) {
        // The orders go out right after the copy is made, in the same call, so the missile has its
        // player and flight values before spawn() returns.
        m->takeOrders({player, explosionprefab, indicatorbuffer, maxaccelleration, terminalvelocity,
                       gravity, combocontroller});
    }
    // A copy without Missilephysics counts as a launch as well and restarts the wait.
    spawntimer = 0.0f;
}

void MissileTurret::describe(platform::Description& out) const {
    out.field("direction", direction);
    out.field("spawntimer", spawntimer);
}

}  // namespace enemies
