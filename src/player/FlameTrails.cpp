/*
 * Runs a timer that drops burning particles while IsFlaming is set, and switches the visible flame
 * separately by the plane's health. When IsFlaming goes off, the timer keeps its value, so the
 * next flame resumes the interval where it stopped.
 */
#include "player/FlameTrails.h"

#include "platform/core/Description.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "player/Playercontroller.h"
#include "player/phoenixTrailParticle.h"

namespace player {

namespace {
// Seconds of game time between burning particles.
constexpr float kSpawnInterval = 0.05f;
// Below this health the visible flame dies down; the particles keep coming.
constexpr float kFlameHealth = 50.0f;
}  // namespace

void FlameTrails::update() {
    if (!IsFlaming) {
        if (FlameParticleSystem) FlameParticleSystem->emitting = false;
        return;
    }
    if (FlameParticleSystem) {
        const auto* pilot = player ? player->getComponent<Playercontroller>() : nullptr;
        FlameParticleSystem->emitting = pilot && pilot->health >= kFlameHealth;
    }
    // The timer is tested before this frame's time is added, and the excess is discarded: at 0.02
    // s a frame, drops come every third frame, 0.06 s apart.
    if (spawnTimer > kSpawnInterval) {
        if (FlameCollisionParticles) dropParticle();
        spawnTimer = 0.0f;
    }
    spawnTimer += time().deltaTime;
}

void FlameTrails::dropParticle() {
    platform::GameObject& particle =
        scene().instantiate(FlameCollisionParticles, gameObject().transform().position(), 0.0f,
                            playerParentObject.get());
    if (auto* burn = particle.getComponent<phoenixTrailParticle>()) {
        burn->SmallExplosion = SmallExplosion;
    }
}

void FlameTrails::describe(platform::Description& out) const {
    out.field("spawnTimer", spawnTimer);
    out.field("IsFlaming", IsFlaming);
}

}  // namespace player
