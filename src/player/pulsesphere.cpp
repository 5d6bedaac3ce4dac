/*
 * Both kinds of contact lead to bounceOff, so the ground throws the plane up whether it reports a
 * trigger or a solid hit. The finished hook clears the pilot's pulsing flag.
 */
#include "player/pulsesphere.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "player/Playercontroller.h"
#include "shared/ObjectNames.h"

namespace player {

namespace {
// The pulse throws the plane up off the ground, well clear of it.
constexpr float kGroundBounceSpeed = 7.0f;
}  // namespace

void pulsesphere::finished() {
    if (!player) return;
    if (auto* pilot = player->getComponent<Playercontroller>()) pilot->pulsing = false;
}

void pulsesphere::onTriggerEnter(const platform::Contact& contact) {
    bounceOff(contact.other);
}

void pulsesphere::onCollisionEnter(const platform::Contact& contact) {
    bounceOff(contact.other);
}

void pulsesphere::bounceOff(const platform::GameObject& other) {
    if (other.tag != shared::names::kGroundTag || !player) return;
    if (auto* body = player->getComponent<platform::Rigidbody>()) {
        // Only the vertical speed is replaced: a plane at (4, -9) leaves at (4, 7), however hard
        // it came down.
        body->setVelocity({body->velocity().x, kGroundBounceSpeed});
    }
}

}  // namespace player
