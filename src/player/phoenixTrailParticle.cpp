/*
 * Sets its own end at the start and burns enemy planes on trigger entry, ignoring other objects.
 */
#include "player/phoenixTrailParticle.h"

#include "enemies/Planephysics.h"
#include "platform/core/Scene.h"

namespace player {

namespace {
constexpr double kLifetime = 0.9;
constexpr float kBurn = 5.0f;
}  // namespace

void phoenixTrailParticle::start() {
    scene().destroy(gameObject(), kLifetime);
}

void phoenixTrailParticle::onTriggerEnter(const platform::Contact& contact) {
    auto* plane = contact.other.getComponent<enemies::Planephysics>();
    if (!plane) return;
    // The particle lives on after a hit, so it can burn several planes; one with 45 health drops
    // to 40.
    plane->health -= kBurn;
    if (SmallExplosion) {
        scene().instantiate(SmallExplosion, gameObject().transform().position(), 0.0f,
                            &gameObject());
    }
}

}  // namespace player
