#include "enemies/Planephysics.h"

#include <string_view>

#include "enemies/Missilephysics.h"
#include "enemies/Planecontrol.h"
#include "platform/core/Description.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Playercontroller.h"
#include "player/bulletbehaviour.h"
#include "player/energycontroller.h"
#include "player/iceSphere.h"
#include "player/katanaSwords.h"
#include "player/pulsesphere.h"
#include "scoring/Combo.h"
#include "scoring/KillCredit.h"
#include "shared/SceneNames.h"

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
// The bar's value sources (player::energycontroller) for the two variants.
constexpr int kRedBar = 3;
constexpr int kBlueBar = 4;
// The sprite of a shotgun pellet, which also pops and knocks the plane back.
constexpr std::string_view kShotgunBulletPicture = "Shotgun bullet";
constexpr std::string_view kSpikeTipName = "Spiketip(Clone)";
// The missile's heading plus 360: the same nose toward the player, but in
// [0, 360], which the shape choice and the animation rely on.
constexpr float kHeadingOffset = 180.0f;

}  // namespace

void Planephysics::start() {
    launch();
    GameObject* bar = spawnCopy(healthbarprefab, "healthbarprefab");
    if (!bar) return;
    healthbar = *bar;
    if (auto* follow = bar->getComponent<player::energycontroller>()) {
        if (red || blue) follow->valuesource = red ? kRedBar : kBlueBar;
        follow->plane = gameObject();
    } else {
        platform::Log::warning("Planephysics on \"" + gameObject().name +
                               "\": the health bar carries no energycontroller");
    }
}

void Planephysics::update() {
    player::Playercontroller* target = targetPlayer();
    if (target) {
        chase(kHeadingOffset);
        if (animator) animator->setFloat("Player direction", direction);
        pickShape();
        platform::show(healthbar, !(target->health < 0.0f));
    }
    if (health <= 0.0f) Destruct();
}

void Planephysics::pickShape() {
    if (!frontcollider || !sidecollider) return;
    // Past 315 the last choice stands.
    if (direction >= 315.0f) return;
    const bool front =
        (direction >= 45.0f && direction < 135.0f) || (direction >= 215.0f && direction < 270.0f);
    frontcollider->setEnabled(front);
    sidecollider->setEnabled(!front);
}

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
        lasthitbyplayer = "missile";
        Destruct();
    }
    if (auto* hit = other.getComponent<player::Playercontroller>(); hit && !hit->smokeying) {
        if (hit->spiking) {
            lasthitbyplayer = "bullet";
            Destruct();
        } else if (!hit->pulsing) {
            ramPlayer(*hit);
        }
    }
    if (auto* plane = other.getComponent<Planephysics>()) {
        ramPlane(*plane, "bullet");
        explode(true);
    }
    if (auto* bullet = other.getComponent<player::bulletbehaviour>()) {
        health -= bullet->damage;
        lasthitbyplayer = "bullet";
        const auto* sprite = other.getComponent<platform::SpriteRenderer>();
        if (sprite && sprite->picture == kShotgunBulletPicture) {
            spawnCopy(smallExplosionPrefab, "smallExplosionPrefab");
            if (missilerb) {
                missilerb->addImpulse(gameObject().transform().right() * -bullet->knockback);
            }
        }
    }
    if (other.name == kSpikeTipName || other.getComponent<player::katanaSwords>()) {
        lasthitbyplayer = "bullet";
        Destruct();
    }
    if (other.getComponent<player::iceSphere>()) Frozen(kIceSphereFreeze);
    incollision = true;
}

void Planephysics::secondTriggerCase(GameObject& other) {
    if (auto* plane = other.getComponent<Planephysics>()) ramPlane(*plane, "plane");
    if (health <= 0.0f) Destruct();
    if (other.tag == "ground") bounce(kBounceSpeed);
    if (other.tag == "space") bounce(-kBounceSpeed);
}

void Planephysics::onTriggerExit(const Contact&) {
    incollision = false;
}

void Planephysics::onCollisionEnter(const Contact& contact) {
    GameObject& other = contact.other;
    if (auto* plane = other.getComponent<Planephysics>()) {
        ramPlane(*plane, onscreen ? "bullet" : "plane");
        if (onscreen) explode(true);
    }
    if (other.getComponent<player::pulsesphere>()) shove();
    if (other.tag == "ground") {
        lasthitbyplayer = "bullet";
        bounce(kBounceSpeed);
    }
    if (other.tag == "space") {
        lasthitbyplayer = "bullet";
        bounce(-kBounceSpeed);
    }
    if (other.getComponent<player::katanaSwords>()) {
        lasthitbyplayer = "bullet";
        Destruct();
    }
}

void Planephysics::onCollisionStay(const Contact& contact) {
    if (contact.other.getComponent<player::pulsesphere>()) shove();
}

void Planephysics::ramPlayer(player::Playercontroller& hit) {
    hit.health -= damage;
    health -= damage;
    lasthitbyplayer = "player";
    if (engine().activeSceneName() == shared::kArcade) {
        if (auto* combo =
                combocontroller ? combocontroller->getComponent<scoring::Combo>() : nullptr) {
            combo->dropcombo();
        }
    }
    explode(true);
    // The slow-down goes to the plane's own target, the health loss to the
    // plane it touched; with one player they are the same.
    if (auto* target = player ? player->getComponent<player::Playercontroller>() : nullptr) {
        target->damageslomo();
    }
}

void Planephysics::ramPlane(Planephysics& other, const char* credit) {
    other.health -= damage;
    health -= damage;
    lasthitbyplayer = credit;
}

void Planephysics::bounce(float upward) {
    if (missilerb) missilerb->setVelocity({missilerb->velocity().x, upward});
    explode(false);
    health -= kBounceCost;
}

void Planephysics::shove() {
    if (missilerb) missilerb->addImpulse(gameObject().transform().right() * -kPulseShove);
}

void Planephysics::Destruct() {
    if (destructed_) return;
    destructed_ = true;
    explode(true);
    if (healthbar) scene().destroy(*healthbar);
    if (auto* target = player ? player->getComponent<player::Playercontroller>() : nullptr) {
        const bool arcade = engine().activeSceneName() == shared::kArcade;
        auto* combo = combocontroller ? combocontroller->getComponent<scoring::Combo>() : nullptr;
        scoring::creditKill(*target, combo, lasthitbyplayer, arcade);
    }
    if (auto* spawner = planecontroller ? planecontroller->getComponent<Planecontrol>() : nullptr) {
        spawner->enemyclonecount -= 1.0f;
    }
    scene().destroy(gameObject());
}

void Planephysics::explode(bool withSound) {
    GameObject* copy = spawnCopy(explosionprefab, "explosionprefab");
    if (!copy || !withSound || !explosion) return;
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
