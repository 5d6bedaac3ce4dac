#include "enemies/Planephysics.h"

#include <string_view>

#include "art/ArtNames.h"
#include "enemies/HealthBar.h"
#include "enemies/Missilephysics.h"
#include "enemies/Planecontrol.h"
#include "enemies/PlayerAbility.h"
#include "enemies/Projectile.h"
#include "platform/core/Description.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "scoring/Combo.h"
#include "scoring/KillCredit.h"
#include "scoring/KillReport.h"
#include "shared/ActiveScene.h"
#include "shared/AnimatorNames.h"
#include "shared/ObjectNames.h"

namespace enemies {

using platform::Contact;
using platform::GameObject;
using platform::Vec2;

namespace {

// The pulse sphere's fixed shove along the nose, away from the player.
constexpr float kPulseShove = 5.0f;
// Bouncing off the ground or "space": the new upward speed and what it costs.
constexpr float kBounceSpeed = 2.0f;
constexpr float kBounceCost = 20.0f;
// The missile's heading plus 360: the same nose toward the player, but in
// [0, 360], which the shape choice and the animation rely on.
constexpr float kHeadingOffset = 180.0f;

}  // namespace

void Planephysics::start() {
    launch();
    // The bar is optional: without a copy the plane flies on with healthbar unset, and Destruct()
    // allows for that. If both colour flags are set, red wins.
    GameObject* bar = spawnCopy(healthbarprefab, "healthbarprefab");
    if (!bar) return;
    healthbar = *bar;
    if (auto* follow = bar->getComponent<HealthBar>()) {
        const PlaneVariant variant = red    ? PlaneVariant::Red
                                     : blue ? PlaneVariant::Blue
                                            : PlaneVariant::Plain;
        follow->followPlane(gameObject(), variant);
    } else {
        platform::Log::warning("Planephysics on \"" + gameObject().name +
                               "\": the health bar carries no bar behaviour");
    }
}

void Planephysics::update() {
    scoring::PlayerView* target = targetPlayer();
    if (target) {
        chase(kHeadingOffset);
        if (platform::Animator* a = animator.get())
            a->setFloat(shared::anim::kPlayerDirection, direction);
        pickShape();
        platform::show(healthbar, !(target->currentHealth() < 0.0f));
    }
    if (health <= 0.0f) Destruct();
}

void Planephysics::pickShape() {
    // Each look through a reference checks that its target lives; once will do.
    platform::Shape* frontShape = frontcollider.get();
    platform::Shape* sideShape = sidecollider.get();
    if (!frontShape || !sideShape) return;
    // Past 315 the last choice stands.
    if (direction >= 315.0f) return;
    const bool front =
        (direction >= 45.0f && direction < 135.0f) || (direction >= 215.0f && direction < 270.0f);
    frontShape->setEnabled(front);
    sideShape->setEnabled(!front);
}

// The first contact on screen gets the full set of tests and raises incollision. Until a trigger
// contact ends, later ones get only the short set, as does any contact while the plane is off
// screen.
void Planephysics::onTriggerEnter(const Contact& contact) {
    if (!incollision && onscreen) {
        firstTriggerCase(contact.other);
    } else {
        secondTriggerCase(contact.other);
    }
}

void Planephysics::firstTriggerCase(GameObject& other) {
    // Independent tests in a fixed order: a plane destroyed by one test is
    // still here until the frame ends, so the later tests still run.
    if (other.getComponent<Missilephysics>()) {
        // Set before Destruct(), which passes it to creditKill(); the other way round the kill
        // would be credited to an earlier hit.
        lasthitbyplayer = "missile";
        Destruct();
    }
    // A smokeying player passes through unharmed. Spiking is tested before pulsing, so a player
    // doing both still destroys the plane; one who is only pulsing neither gives nor takes ram
    // damage.
    if (auto* hit = other.getComponent<scoring::PlayerView>();
        hit && !hit->moveStates().smokeying) {
        if (hit->moveStates().spiking) {
            lasthitbyplayer = "bullet";
            Destruct();
        } else if (!hit->moveStates().pulsing) {
            ramPlayer(*hit);
        }
    }
    if (auto* plane = other.getComponent<Planephysics>()) {
        ramPlane(*plane, "bullet");
        explode(true);
    }
    if (auto* bullet = other.getComponent<Projectile>()) {
        // Only the health drops here; a fatal bullet takes effect in the next update(). The small
        // explosion and the knockback belong to pellets alone.
        health -= bullet->hitDamage();
        lasthitbyplayer = "bullet";
        const auto* sprite = other.getComponent<platform::SpriteRenderer>();
        if (sprite && sprite->picture == art::names::pellet) {
            spawnCopy(smallExplosionPrefab, "smallExplosionPrefab");
            if (missilerb) {
                missilerb->addImpulse(gameObject().transform().right() * -bullet->hitKnockback());
            }
        }
    }
    const std::optional<AbilityEffect> ability = abilityEffectOf(other);
    if (other.name == shared::names::kSpiketipCopy || ability == AbilityEffect::Slay) {
        lasthitbyplayer = "bullet";
        Destruct();
    }
    if (ability == AbilityEffect::Freeze) Frozen(kIceSphereFreeze);
    // Raised after any contact handled here, even one that matched none of the tests.
    incollision = true;
}

// Bullets, abilities and the player are not tested here. The ground does not kill a plane as it
// does a missile: it throws the plane back up, and "space" throws it back down, each at a cost in
// health.
void Planephysics::secondTriggerCase(GameObject& other) {
    if (auto* plane = other.getComponent<Planephysics>()) ramPlane(*plane, "plane");
    if (health <= 0.0f) Destruct();
    if (other.tag == shared::names::kGroundTag) bounce(kBounceSpeed);
    if (other.tag == shared::names::kSpaceTag) bounce(-kBounceSpeed);
}

void Planephysics::onTriggerExit(const Contact&) {
    incollision = false;
}

// Solid contacts ignore incollision, so they count even during a trigger overlap. Being on screen
// decides both the credit for a ram and whether it shows an explosion.
void Planephysics::onCollisionEnter(const Contact& contact) {
    GameObject& other = contact.other;
    if (auto* plane = other.getComponent<Planephysics>()) {
        ramPlane(*plane, onscreen ? "bullet" : "plane");
        if (onscreen) explode(true);
    }
    const std::optional<AbilityEffect> ability = abilityEffectOf(other);
    if (ability == AbilityEffect::Shove) shove();
    if (other.tag == shared::names::kGroundTag) {
        lasthitbyplayer = "bullet";
        bounce(kBounceSpeed);
    }
    if (other.tag == shared::names::kSpaceTag) {
        lasthitbyplayer = "bullet";
        bounce(-kBounceSpeed);
    }
    if (ability == AbilityEffect::Slay) {
        lasthitbyplayer = "bullet";
        Destruct();
    }
}

// Repeats the shove for as long as the contact lasts, so the impulses add up and keep pushing the
// plane away.
void Planephysics::onCollisionStay(const Contact& contact) {
    if (abilityEffectOf(contact.other) == AbilityEffect::Shove) shove();
}

// The plane pays the same damage it deals and may survive; if its health reaches zero, the next
// update() ends it with "player" as the last hit.
void Planephysics::ramPlayer(scoring::PlayerView& hit) {
    hit.takeDamage(damage);
    health -= damage;
    lasthitbyplayer = "player";
    dropCombo();
    explode(true);
    // The slow-down goes to the plane's own target, the health loss to the
    // plane it touched; with one player they are the same.
    if (auto* target = player ? player->getComponent<scoring::PlayerView>() : nullptr) {
        target->damageslomo();
    }
}

// Takes this plane's damage from both planes. If the other plane handles the same contact too,
// each loses the sum: with damages of 20 and 30, both lose 50. Only this plane's credit is
// changed.
void Planephysics::ramPlane(Planephysics& other, const char* credit) {
    other.health -= damage;
    health -= damage;
    lasthitbyplayer = credit;
}

void Planephysics::bounce(float upward) {
    // Replaces the vertical speed and keeps the horizontal one: (6, -9) with an upward value of 2
    // becomes (6, 2). A negative value sends the plane down.
    if (missilerb) missilerb->setVelocity({missilerb->velocity().x, upward});
    explode(false);
    // With 50 health, three bounces leave 30, 10 and -10, so the third one is fatal at the next
    // update().
    health -= kBounceCost;
}

void Planephysics::shove() {
    if (missilerb) missilerb->addImpulse(gameObject().transform().right() * -kPulseShove);
}

void Planephysics::Destruct() {
    // Several tests in one contact, and update() after them, can call this in the same frame.
    // Without the guard the kill would be paid twice and the spawner's count lowered twice.
    if (destructed_) return;
    destructed_ = true;
    explode(true);
    if (healthbar) scene().destroy(*healthbar);
    // Without a player no points are paid or reported, but the steps below still run, so the
    // spawner gets its place back.
    if (auto* target = player ? player->getComponent<scoring::PlayerView>() : nullptr) {
        const bool arcade = shared::activeSceneIs(engine(), shared::kArcade);
        auto* combo = combocontroller ? combocontroller->getComponent<scoring::Combo>() : nullptr;
        const int points = scoring::creditKill(*target, combo, lasthitbyplayer, arcade);
        scoring::reportKill(player.get(), points, gameObject().transform().position().xy());
    }
    if (auto* spawner = planecontroller ? planecontroller->getComponent<Planecontrol>() : nullptr) {
        spawner->enemyclonecount -= 1.0f;
    }
    scene().destroy(gameObject());
}

void Planephysics::explode(bool withSound) {
    GameObject* copy = spawnCopy(explosionprefab, "explosionprefab");
    if (!copy || !withSound || !explosion) return;
    // Played on the explosion copy, not on the plane, so the sound does not depend on an object
    // that may be gone at the end of this frame. If the clip or the source is missing, the
    // explosion is merely silent.
    if (auto* source = copy->getComponent<platform::AudioSource>()) source->playOneShot(explosion);
}

void Planephysics::describe(platform::Description& out) const {
    describeFlight(out);
    out.field("health", health);
    out.field("planecontroller", planecontroller.get());
    out.field("healthbar", healthbar.get());
    out.field("incollision", incollision);
    out.field("lasthitbyplayer", lasthitbyplayer);
    out.field("red", red);
    out.field("blue", blue);
}

}  // namespace enemies
