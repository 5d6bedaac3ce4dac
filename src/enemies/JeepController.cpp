/*
 * Drives the rear wheel by the sign of the horizontal offset to a reference object. update() uses
 * the player as reference, while the trigger callbacks use a plane in the zone; runningAway
 * decides which of them sets the motor. The distance to the player is measured in both cases,
 * because the radar reads it.
 */
#include "enemies/JeepController.h"

#include <cmath>

#include "enemies/Aim.h"
#include "enemies/Planephysics.h"
#include "platform/core/Description.h"
#include "scoring/PlayerView.h"

namespace enemies {

namespace {
// Either component is enough: PlayerView marks the player's plane, Planephysics an enemy's.
bool isPlane(const platform::GameObject& object) {
    return object.getComponent<scoring::PlayerView>() || object.getComponent<Planephysics>();
}
}  // namespace

void JeepController::driveBy(const platform::GameObject& reference) {
    const float offset = gameObject().transform().position().x - reference.transform().position().x;
    // Level with it the side is undefined (0 / 0): the jeep waits instead.
    backjointmotor.speed = offset == 0.0f ? 0.0f : offset / std::fabs(offset) * speed;
    backjointmotor.maxTorque = torque;
    // The settings reach the wheel only through this call. Without a joint they are still kept and
    // show up in the state dump.
    if (backwheeljoint) backwheeljoint->setMotor(backjointmotor);
}

void JeepController::update() {
    // Without a player the distance keeps its last value, but a plane in the trigger zone can
    // still drive the jeep.
    if (!player) return;
    if (!runningAway) driveBy(*player);
    distanceToPlayer = planarDistance(gameObject().transform().position().xy(),
                                      player->transform().position().xy());
}

void JeepController::onTriggerStay(const platform::Contact& contact) {
    if (isPlane(contact.other)) {
        runningAway = true;
        driveBy(contact.other);
    } else {
        runningAway = false;
    }
}

void JeepController::onTriggerExit(const platform::Contact& contact) {
    // Hands the motor back to update(). If another plane is still inside, its next stay callback
    // raises the flag again.
    if (isPlane(contact.other)) runningAway = false;
}

void JeepController::describe(platform::Description& out) const {
    out.field("runningAway", runningAway);
    out.field("motorSpeed", backjointmotor.speed);
    out.field("distanceToPlayer", distanceToPlayer);
    out.field("onscreen", onscreen);
}

}  // namespace enemies
