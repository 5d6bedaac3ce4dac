// The gun and the power button's moves of the player's plane.
#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "player/FlameTrails.h"
#include "player/GrowingSphere.h"
#include "player/Lightning.h"
#include "player/Playercontroller.h"
#include "player/bulletbehaviour.h"
#include "player/katanaSwords.h"
#include "shared/AnimatorNames.h"
#include "shared/PrefKeys.h"

namespace player {

using platform::show;

namespace keys = shared::keys;

namespace {

constexpr float kShotgunOffsets[] = {-20.0f, -10.0f, 0.0f, 10.0f, 20.0f};
constexpr double kKatanaExitTime = 0.03;
constexpr double kFlameTime = 2.0;
// The gun fires several times a second: a soft tick under everything else.
constexpr float kShotVolume = 0.3f;
// Where the lightning sits beside the plane; it places itself there from its
// first frame, so it is made there to avoid a flash elsewhere.
constexpr Vec2 kLightningOffset{1.5f, 0.0f};

void tint(GameObject& object, Color colour) {
    if (auto* sprite = object.getComponent<platform::SpriteRenderer>()) sprite->color = colour;
}

// A wait that lasts `seconds` of real time at the present time scale. A
// stopped clock (paused) counts as full speed, or the wait would never end.
double scaledWait(double seconds, float timeScale) {
    return timeScale > 0.0f ? seconds / timeScale : seconds;
}

}  // namespace

void Playercontroller::firebullet(Color color) {
    if (bulletcooldowntimer < bulletcooldown) {
        bulletcooldowntimer += time().deltaTime;
        return;
    }
    if (!bulletprefab) return;
    GameObject& shot = scene().instantiate(bulletprefab, gameObject().transform().position(), 0.0f);
    bullet = shot;
    if (auto* b = shot.getComponent<bulletbehaviour>()) b->owner = gameObject();
    tint(shot, color);
    bulletcooldowntimer = 0.0f;
    if (audiosource) audiosource->playOneShot(shotsound, kShotVolume);
}

void Playercontroller::specialmove() {
    const float before = energy;
    const std::string& plane = read(prefs(), keys::Plane);
    if (plane == "boost")
        Boost(5.0f);
    else if (plane == "spike")
        startSequence(Spike(20.0f, 0.2f));
    else if (plane == "pulse")
        Pulse();
    else if (plane == "shotgun")
        Shotgun(5.0f);
    else if (plane == "smokey")
        startSequence(Smokey(2.0f));
    else if (plane == "katana")
        startSequence(Katana(0.1f));
    else if (plane == "zappy")
        Zappy();
    else if (plane == "ice dragon")
        IceDragon();
    else if (plane == "red phoenix")
        startSequence(RedPhoenix());
    // Every move that happens spends energy at once (the timed ones in their
    // first step): that is when it is heard.
    if (energy < before && audiosource) audiosource->playOneShot(powersound, 1.0f);
}

bool Playercontroller::hasEnergyForMove() const {
    return energy >= powerconsumption;
}

void Playercontroller::Boost(float magnitude) {
    if (!hasEnergyForMove()) return;
    if (playerrb) playerrb->addImpulse(gameObject().transform().right() * magnitude);
    if (trail) trail->gradient = boostgradient;
    energy -= powerconsumption;
}

void Playercontroller::Shotgun(float magnitude) {
    if (!hasEnergyForMove()) return;
    if (playerrb) {
        playerrb->setVelocity({0.0f, 0.0f});
        playerrb->addImpulse(gameObject().transform().right() * -magnitude);
    }
    for (float offset : kShotgunOffsets) {
        if (!shotgunbulletprefab) break;
        GameObject& pellet =
            scene().instantiate(shotgunbulletprefab, gameObject().transform().position(), 0.0f);
        if (auto* b = pellet.getComponent<bulletbehaviour>()) {
            b->owner = gameObject();
            b->directionOffset = offset;
        }
        tint(pellet, shotgunBulletColor);
        bullet = pellet;
    }
    energy -= powerconsumption;
}

Ref<GameObject> Playercontroller::placeSphere(const platform::TemplateRef& recipe) {
    if (!recipe) return {};
    GameObject& sphere = scene().instantiate(recipe, gameObject().transform().position(), 0.0f);
    if (auto* grow = sphere.getComponent<GrowingSphere>()) grow->player = gameObject();
    return Ref<GameObject>(sphere);
}

void Playercontroller::Pulse() {
    if (!hasEnergyForMove()) return;
    pulsing = true;
    const std::string& skin = read(prefs(), keys::Skin);
    if (skin == "pulse")
        pulsesphere = placeSphere(pulsesphereprefab);
    else if (skin == "jack-o-pulse")
        pulsesphere = placeSphere(pulsesphere1prefab);
    energy -= powerconsumption;
}

void Playercontroller::Zappy() {
    if (!hasEnergyForMove()) return;
    const std::string& skin = read(prefs(), keys::Skin);
    const platform::TemplateRef* recipe = skin == "zappy"                ? &zapPrefab
                                          : skin == "frankenstine zappy" ? &frankenstineZapPrefab
                                                                         : nullptr;
    if (!recipe) return;
    if (*recipe) {
        const Vec2 at = gameObject().transform().position().xy() + kLightningOffset;
        GameObject& bolt =
            scene().instantiate(*recipe, platform::Vec3(at, 0.0f), 0.0f, playerparent.get());
        if (auto* lightning = bolt.getComponent<Lightning>()) {
            lightning->originalOwner = gameObject();
            lightning->playerparent = playerparent;
        }
    }
    energy -= powerconsumption;
}

void Playercontroller::IceDragon() {
    if (!hasEnergyForMove()) return;
    iceSphere = placeSphere(iceSpherePrefab);
    energy -= powerconsumption;
}

platform::Sequence Playercontroller::Spike(float magnitude, float duration) {
    if (!hasEnergyForMove()) co_return;
    SpikeDirection = platform::Vec3(gameObject().transform().right(), 0.0f);
    if (playerrb) playerrb->addImpulse(SpikeDirection.xy() * magnitude);
    spiking = true;
    energy -= powerconsumption;
    if (trail) trail->gradient = boostgradient;
    if (spiketipprefab) {
        spiketip = scene().instantiate(spiketipprefab, gameObject().transform().position(),
                                       gameObject().transform().rotation(), &gameObject());
    }

    co_await platform::waitSeconds(duration);

    // The brake never takes more than the plane has, so it never flies backwards.
    if (playerrb) playerrb->addImpulse(SpikeDirection.xy() * -std::min(magnitude, velocity));
    spiking = false;
    if (spiketip) scene().destroy(*spiketip);
}

platform::Sequence Playercontroller::Smokey(float duration) {
    if (!hasEnergyForMove()) co_return;
    if (smokeysmokeprefab) {
        scene().instantiate(smokeysmokeprefab, gameObject().transform().position(), 0.0f);
    }
    energy -= powerconsumption;
    smokeying = true;
    tint(gameObject(), SmokeyingColor);
    const bool phantom = read(prefs(), keys::Skin) == "phantom smokey";
    if (phantom) {
        show(normalTrails, false);
        show(smokey1Trails, true);
    }

    co_await platform::waitSeconds(duration);

    smokeying = false;
    if (read(prefs(), keys::Skin) == "phantom smokey") {
        show(normalTrails, true);
        show(smokey1Trails, false);
    }
    tint(gameObject(), NormalColor);
}

platform::Sequence Playercontroller::Katana(float duration) {
    if (!hasEnergyForMove()) co_return;
    const std::string& skin = read(prefs(), keys::Skin);
    const platform::TemplateRef* recipe = skin == "katana"         ? &katanaSwords
                                          : skin == "death katana" ? &KatanaScythes
                                                                   : nullptr;
    if (recipe && *recipe) {
        swords = scene().instantiate(*recipe, gameObject().transform().position(),
                                     gameObject().transform().rotation(), playerparent.get());
    }
    energy -= powerconsumption;
    if (swords) {
        if (auto* blades = swords->getComponent<player::katanaSwords>()) {
            blades->player = gameObject();
        }
        if (auto* looks = swords->getComponent<platform::Animator>())
            looks->setTrigger(shared::anim::kEnterNormal);
    }

    co_await platform::waitSeconds(scaledWait(duration, time().timeScale));

    if (swords) {
        if (auto* looks = swords->getComponent<platform::Animator>()) {
            looks->setTrigger(shared::anim::kExitAnimation);
        }
    }

    co_await platform::waitSeconds(scaledWait(kKatanaExitTime, time().timeScale));

    if (swords) scene().destroy(*swords);
}

platform::Sequence Playercontroller::RedPhoenix() {
    if (!hasEnergyForMove()) co_return;
    energy -= powerconsumption;
    auto* flame =
        RedPhoenixParticleSystem ? RedPhoenixParticleSystem->getComponent<FlameTrails>() : nullptr;
    if (flame) flame->IsFlaming = true;

    co_await platform::waitSeconds(kFlameTime);

    // Looked up again: the flame object may have gone during the wait.
    flame =
        RedPhoenixParticleSystem ? RedPhoenixParticleSystem->getComponent<FlameTrails>() : nullptr;
    if (flame) flame->IsFlaming = false;
}

}  // namespace player
