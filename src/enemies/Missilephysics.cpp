#include "enemies/Missilephysics.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "enemies/Planephysics.h"
#include "enemies/PlayerAbility.h"
#include "platform/core/Description.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Shape.h"
#include "platform/render/SpriteRenderer.h"
#include "scoring/Combo.h"
#include "shared/ActiveScene.h"
#include "shared/ObjectNames.h"
#include "shared/SceneNames.h"

namespace enemies {

using platform::Contact;
using platform::GameObject;
using platform::Vec2;

namespace {

// Size of the pulse's shove at one unit from the target player.
constexpr float kPulseShove = 30.0f;
// The pulse shoves harder the nearer the missile is to the player; nearer than
// this it is inside the plane anyway, and the shove stays as strong as here
// instead of growing without bound (and dividing by zero at the plane's centre).
constexpr float kPulseNearestDistance = 0.5f;
// The nose points along the bearing to the player, in [-180, 180].
constexpr float kHeadingOffset = -180.0f;

}  // namespace

void Missilephysics::start() {
    launch();
}

void Missilephysics::update() {
    if (targetPlayer()) chase(kHeadingOffset);
}

void Missilephysics::onTriggerEnter(const Contact& contact) {
    GameObject& other = contact.other;
    // Independent tests in a fixed order: a missile destroyed by one test is
    // still here until the frame ends, so the later tests still run.
    if (onscreen) {
        auto* hit = other.getComponent<scoring::PlayerView>();
        if (hit && !hit->moveStates().smokeying) hitPlayer(*hit);
        if (other.getComponent<Planephysics>()) selfDestruct();
        if (auto* missile = other.getComponent<Missilephysics>()) {
            selfDestruct();
            // The other missile loses its contact shape; on screen its own
            // handling of this contact blows it up. Just off screen it would fly
            // on with no shape, never to be ended by the ground or anything
            // else, so it is blown up here.
            contact.otherShape.setEnabled(false);
            if (!missile->onscreen) missile->selfDestruct();
        }
        if (other.name == shared::names::kSpiketipCopy) selfDestruct();
        const std::optional<AbilityEffect> ability = abilityEffectOf(other);
        if (ability == AbilityEffect::Slay) selfDestruct();
        if (ability == AbilityEffect::Shove && missilerb) {
            const float d = std::max(distancetotarget, kPulseNearestDistance);
            missilerb->addImpulse(gameObject().transform().right() * (-kPulseShove / d));
        }
        if (ability == AbilityEffect::Freeze) Frozen(kIceSphereFreeze);
    }
    if (other.tag == shared::names::kGroundTag) selfDestruct();
}

void Missilephysics::hitPlayer(scoring::PlayerView& hit) {
    hit.takeDamage(damage);
    dropCombo();
    explode();
    // The slow-down goes to the missile's own target, the health loss to the
    // plane it touched; with one player they are the same.
    if (auto* target = player ? player->getComponent<scoring::PlayerView>() : nullptr) {
        target->damageslomo();
    }
    scene().destroy(gameObject());
}

void Missilephysics::selfDestruct() {
    explode();
    scene().destroy(gameObject());
}

void Missilephysics::explode() {
    spawnCopy(explosionprefab, "explosionprefab");
}

void Missilephysics::takeOrders(const MissileOrders& orders) {
    player = orders.player;
    explosionprefab = orders.explosionprefab;
    indicatorbuffer = orders.indicatorbuffer;
    maxaccelleration = orders.maxaccelleration;
    terminalvelocity = orders.terminalvelocity;
    gravity = orders.gravity;
    if (shared::activeSceneIs(engine(), shared::kArcade)) combocontroller = orders.combocontroller;
}

void Missilephysics::describe(platform::Description& out) const {
    describeFlight(out);
    out.field("explosionprefab", explosionprefab ? explosionprefab->name : std::string());
    out.field("icePuff", icePuff ? icePuff->name : std::string());
}

}  // namespace enemies
