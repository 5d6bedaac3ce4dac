/*
 * Aims the bullet once in start, then rebuilds its velocity in each update from the shooter's
 * present velocity and its own speed along its heading. takeShotOrders has to come before start,
 * which already uses the owner, direction, range and speed. The bullet ends when its range in
 * seconds runs out, when it touches an enemy plane, or when its shooter or the body that carries
 * it is gone.
 */
#include "player/bulletbehaviour.h"

#include "enemies/Planephysics.h"
#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "player/Playercontroller.h"
#include "player/ScreenWrap.h"
#include "shared/ActiveScene.h"

namespace player {

namespace {
float spread(platform::Random& random, float halfWidth) {
    return random.range(-halfWidth, halfWidth);
}

// The body the shooter flies with: its own, or the one it rides on (a turret
// on a blimp shares the blimp's).
const platform::Rigidbody* bodyOf(const platform::GameObject& shooter) {
    for (const platform::GameObject* o = &shooter; o; o = o->parent()) {
        if (const auto* body = o->getComponent<platform::Rigidbody>()) return body;
    }
    return nullptr;
}
}  // namespace

void bulletbehaviour::start() {
    if (!rb) rb = gameObject().getComponent<platform::Rigidbody>();
    if (owner) {
        // A player's plane replaces the ordered direction with its own heading and lends its
        // camera, which checkForWarp needs. Other shooters keep the ordered direction.
        if (const auto* pilot = owner->getComponent<Playercontroller>()) {
            direction = pilot->playerdir;
            Maincamera = pilot->Maincamera;
        }
    }
    platform::Transform& t = gameObject().transform();
    t.setRotation(direction + directionOffset + spread(random(), randDirection));
    // Needs the rotation set first, since right() follows it. With foffset 1 and randFoffset 0.2
    // the bullet starts 0.8 to 1.2 units along its scattered heading.
    t.translate(t.right() * (foffset + spread(random(), randFoffset)));
    speed += spread(random(), randSpeed);
    scene().destroy(gameObject(), range);
}

void bulletbehaviour::update() {
    // Its velocity is built from its shooter's; with the shooter gone there is
    // nothing left to fly with.
    const platform::Rigidbody* shooter = owner ? bodyOf(*owner) : nullptr;
    if (!shooter) {
        scene().destroy(gameObject());
        return;
    }
    // Taking the shooter's velocity afresh bends the bullet's path along with a shooter that turns
    // or brakes.
    if (rb) rb->setVelocity(shooter->velocity() + gameObject().transform().right() * speed);
    if (shared::activeSceneIs(engine(), shared::kLocalMultiplayer)) checkForWarp();
}

void bulletbehaviour::checkForWarp() {
    if (!Maincamera) return;
    wrapAroundScreen(gameObject().transform(), Maincamera->halfHeight, engine().screen().aspect());
}

void bulletbehaviour::onTriggerEnter(const platform::Contact& contact) {
    if (contact.other.getComponent<enemies::Planephysics>()) scene().destroy(gameObject());
}

void bulletbehaviour::takeShotOrders(const enemies::ShotOrders& orders) {
    owner = orders.owner;
    direction = orders.direction;
    range = orders.range;
    speed = orders.speed;
    randSpeed = orders.randSpeed;
}

void bulletbehaviour::describe(platform::Description& out) const {
    out.field("owner", owner.get());
    out.field("damage", damage);
    out.field("speed", speed);
    out.field("range", range);
    out.field("direction", direction);
    out.field("knockback", knockback);
}

}  // namespace player
