// The gun of the player's plane, and the power button's moves as the plane
// offers them (the moves themselves are its MoveSet's).
#include <optional>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Playercontroller.h"
#include "player/bulletbehaviour.h"
#include "player/katanaSwords.h"
#include "shared/AnimatorNames.h"
#include "shared/PlaneCatalogue.h"
#include "shared/PrefKeys.h"

namespace player {

namespace keys = shared::keys;

namespace {

// The gun fires several times a second: a soft tick under everything else.
constexpr float kShotVolume = 0.3f;

void tint(GameObject& object, Color colour) {
    if (auto* sprite = object.getComponent<platform::SpriteRenderer>()) sprite->color = colour;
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
    if (const shared::PlaneEntry* plane = shared::findPlane(read(prefs(), keys::Plane))) {
        if (std::optional<platform::Sequence> timed = moves_.fire(plane->move)) {
            startSequence(std::move(*timed));
        }
    }
    // Every move that happens spends energy at once (the timed ones in their
    // first step): that is when it is heard.
    if (energy < before && audiosource) audiosource->playOneShot(powersound, 1.0f);
}

void Playercontroller::Boost(float magnitude) {
    moves_.Boost(magnitude);
}

void Playercontroller::Shotgun(float magnitude) {
    moves_.Shotgun(magnitude);
}

void Playercontroller::Pulse() {
    moves_.Pulse();
}

void Playercontroller::Zappy() {
    moves_.Zappy();
}

void Playercontroller::IceDragon() {
    moves_.IceDragon();
}

platform::Sequence Playercontroller::Spike(float magnitude, float duration) {
    return moves_.Spike(magnitude, duration);
}

platform::Sequence Playercontroller::Smokey(float duration) {
    return moves_.Smokey(duration);
}

platform::Sequence Playercontroller::Katana(float duration) {
    return moves_.Katana(duration);
}

platform::Sequence Playercontroller::RedPhoenix() {
    return moves_.RedPhoenix();
}

}  // namespace player
