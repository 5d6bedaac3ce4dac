// The game's particle effects, each a named look: plain data that a
// template pours into a new emitter, so an effect's numbers sit together
// under its name instead of in a run of assignments inside the template.
// Bursts are not part of a look: the template fires them when it builds.
#pragma once

#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/render/Color.h"
#include "platform/render/ColorGradient.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/PictureLibrary.h"

namespace scenes {

// Every setting of an emitter that an effect chooses. Left alone, a field
// keeps the emitter's own default, so a default look is a default emitter.
struct ParticleLook {
    std::string_view picture = platform::PictureLibrary::softDot;
    bool emitting = true;
    bool burstsOnly = false;
    float rate = 10.0f;
    platform::ValueRange lifetime{1.0f, 1.0f};
    platform::ValueRange speed{1.0f, 1.0f};
    float direction = 0.0f;
    float spread = 30.0f;
    float startSize = 0.2f;
    float endSize = 0.0f;
    platform::ColorGradient colorOverLife =
        platform::ColorGradient::between({1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
    float gravity = 0.0f;
    int sortingOrder = 0;
};

// A new emitter on `object` with every setting of `look`.
platform::ParticleEmitter& addParticles(platform::GameObject& object, const ParticleLook& look);

// From `head` to `tail` while fading out: the plane's trails and the
// particles that ride with them.
platform::ColorGradient trailFade(platform::Color head, platform::Color tail);

namespace particles {

// What rides with the player's plane: the ice dragon's snow, the phantom's
// wisps, and the smoke of a damaged plane.
ParticleLook snowfall();
ParticleLook phantomWisps();
ParticleLook damageSmoke();
// A missile's flicker of fire out of its nozzle.
ParticleLook missileFlicker();
// The sparks at each end of a lightning bolt, from `hot` fading to `cool`.
ParticleLook boltCrackle(platform::Color hot, platform::Color cool);
// The smokey plane's cloud; off, for a burst.
ParticleLook smokeCloud();
// The phoenix's flame out of the tail; off until the move lights it.
ParticleLook phoenixFire();
// An explosion's fire and sparks, and the small pop's fire; off, for bursts.
ParticleLook explosionFire();
ParticleLook smallExplosionFire();
ParticleLook explosionSparks();
// The frost of a frozen missile or plane; off, for a burst.
ParticleLook frost();

}  // namespace particles

}  // namespace scenes
