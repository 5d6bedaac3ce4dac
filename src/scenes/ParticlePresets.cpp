#include "scenes/ParticlePresets.h"

#include <string>

#include "art/ArtNames.h"
#include "art/Palette.h"
#include "scenes/DrawOrder.h"

namespace scenes {

using namespace platform;
namespace palette = art::palette;
namespace names = art::names;

namespace {

// Every way at once: puffs and sparks that burst from a point.
constexpr float kAllRound = 360.0f;
// Out of the tail of whatever carries the emitter.
constexpr float kBackwards = 180.0f;

// The lightning's sparks: a fast, short-lived crackle.
constexpr float kCrackleRate = 120.0f;
constexpr ValueRange kCrackleLifetime{0.06f, 0.16f};
constexpr ValueRange kCrackleSpeed{1.5f, 4.0f};
constexpr float kCrackleSize = 0.35f;

// The smoke: big slow puffs that hide the plane's place for about the two
// seconds it is hidden, then drift apart and fade.
constexpr ValueRange kSmokeLifetime{1.8f, 2.4f};
constexpr ValueRange kSmokeSpeed{0.2f, 1.0f};
constexpr float kSmokeStartSize = 1.8f;
constexpr float kSmokeEndSize = 3.4f;

// The phoenix's visible flame.
constexpr float kFlameRate = 45.0f;
constexpr ValueRange kFlameLifetime{0.25f, 0.5f};
constexpr ValueRange kFlameSpeed{1.5f, 3.0f};
constexpr float kFlameSpread = 25.0f;
constexpr float kFlameStartSize = 0.55f;
constexpr float kFlameEndSize = 0.1f;

// The explosion: a ball of fire that swells and rises a little, and sparks
// thrown further out, over in well under a second of game time.
constexpr ValueRange kFireLifetime{0.35f, 0.75f};
constexpr ValueRange kFireSpeed{0.8f, 3.5f};
constexpr float kFireStartSize = 0.9f;
constexpr float kFireEndSize = 0.25f;
// Negative: hot air pulls the puffs upward.
constexpr float kFireLift = -1.5f;
constexpr ValueRange kSparkLifetime{0.2f, 0.45f};
constexpr ValueRange kSparkSpeed{4.0f, 8.0f};
constexpr float kSparkSize = 0.35f;
// The small pop: the same fire, smaller.
constexpr float kSmallFireSize = 0.45f;

// The ice puff: pale frost that bursts out and melts away.
constexpr ValueRange kIceLifetime{0.3f, 0.6f};
constexpr ValueRange kIceSpeed{0.5f, 2.0f};
constexpr float kIceStartSize = 0.55f;
constexpr float kIceEndSize = 0.1f;

// The missile's flicker: short-lived fire puffs spat out of the nozzle.
constexpr float kFlickerRate = 40.0f;
constexpr ValueRange kFlickerLifetime{0.06f, 0.14f};
constexpr ValueRange kFlickerSpeed{1.0f, 2.5f};
constexpr float kFlickerSpread = 25.0f;
constexpr float kFlickerSize = 0.28f;

// The fire of an explosion shrinks to the same share of its size whether
// it is a full explosion or the small pop.
ParticleLook fireBall(float startSize) {
    return {.picture = names::firePuff,
            .emitting = false,
            .burstsOnly = true,
            .lifetime = kFireLifetime,
            .speed = kFireSpeed,
            .spread = kAllRound,
            .startSize = startSize,
            .endSize = startSize * (kFireEndSize / kFireStartSize),
            .colorOverLife = ColorGradient(
                {{0.0f, palette::sun}, {0.35f, palette::flame}, {1.0f, palette::coral}},
                {{0.0f, 1.0f}, {0.6f, 0.8f}, {1.0f, 0.0f}}),
            .gravity = kFireLift,
            .sortingOrder = order::kExplosions};
}

}  // namespace

ParticleEmitter& addParticles(GameObject& object, const ParticleLook& look) {
    auto& emitter = object.addComponent<ParticleEmitter>();
    emitter.picture = std::string(look.picture);
    emitter.emitting = look.emitting;
    emitter.burstsOnly = look.burstsOnly;
    emitter.rate = look.rate;
    emitter.lifetime = look.lifetime;
    emitter.speed = look.speed;
    emitter.direction = look.direction;
    emitter.spread = look.spread;
    emitter.startSize = look.startSize;
    emitter.endSize = look.endSize;
    emitter.colorOverLife = look.colorOverLife;
    emitter.gravity = look.gravity;
    emitter.sortingOrder = look.sortingOrder;
    return emitter;
}

ColorGradient trailFade(Color head, Color tail) {
    return ColorGradient({{0.0f, head}, {1.0f, tail}}, {{0.0f, 0.85f}, {0.6f, 0.4f}, {1.0f, 0.0f}});
}

namespace particles {

ParticleLook snowfall() {
    return {.rate = 30.0f,
            .lifetime = {0.5f, 1.0f},
            .speed = {0.2f, 0.8f},
            .direction = 270.0f,
            .spread = 80.0f,
            .startSize = 0.12f,
            .colorOverLife = trailFade(Color::fromHex(0xffffff), palette::glass)};
}

ParticleLook phantomWisps() {
    return {.picture = names::smokeCloud,
            .rate = 18.0f,
            .lifetime = {0.4f, 0.8f},
            .speed = {0.1f, 0.4f},
            .direction = kBackwards,
            .spread = 60.0f,
            .startSize = 0.3f,
            .endSize = 0.8f,
            .colorOverLife = trailFade(palette::ghost, palette::smoke),
            .sortingOrder = order::kTrails};
}

ParticleLook damageSmoke() {
    return {.rate = 24.0f,
            .lifetime = {0.6f, 1.2f},
            .speed = {0.3f, 1.0f},
            .direction = 100.0f,
            .spread = 40.0f,
            .startSize = 0.25f,
            .endSize = 0.7f,
            .colorOverLife =
                ColorGradient({{0.0f, Color::fromHex(0x6c6c7a)}, {1.0f, Color::fromHex(0xb8b8c8)}},
                              {{0.0f, 0.7f}, {1.0f, 0.0f}}),
            .sortingOrder = order::kDamageSmoke};
}

ParticleLook missileFlicker() {
    return {.picture = names::firePuff,
            .rate = kFlickerRate,
            .lifetime = kFlickerLifetime,
            .speed = kFlickerSpeed,
            .direction = kBackwards,
            .spread = kFlickerSpread,
            .startSize = kFlickerSize,
            .endSize = 0.0f,
            .colorOverLife = ColorGradient::between(palette::sun, palette::flame.withAlpha(0.0f)),
            .sortingOrder = order::kMissileFlame};
}

ParticleLook boltCrackle(Color hot, Color cool) {
    return {.picture = names::spark,
            .rate = kCrackleRate,
            .lifetime = kCrackleLifetime,
            .speed = kCrackleSpeed,
            .spread = kAllRound,
            .startSize = kCrackleSize,
            .endSize = 0.0f,
            .colorOverLife = ColorGradient::between(hot, cool.withAlpha(0.0f)),
            .sortingOrder = order::kBoltSparks};
}

ParticleLook smokeCloud() {
    return {.picture = names::smokeCloud,
            .emitting = false,
            .burstsOnly = true,
            .lifetime = kSmokeLifetime,
            .speed = kSmokeSpeed,
            .spread = kAllRound,
            .startSize = kSmokeStartSize,
            .endSize = kSmokeEndSize,
            .colorOverLife = ColorGradient({{0.0f, palette::cloud}, {1.0f, palette::cloudShade}},
                                           {{0.0f, 0.95f}, {0.7f, 0.8f}, {1.0f, 0.0f}}),
            .sortingOrder = order::kSmokeCloud};
}

ParticleLook phoenixFire() {
    return {.picture = names::firePuff,
            .emitting = false,
            .rate = kFlameRate,
            .lifetime = kFlameLifetime,
            .speed = kFlameSpeed,
            .direction = kBackwards,
            .spread = kFlameSpread,
            .startSize = kFlameStartSize,
            .endSize = kFlameEndSize,
            .colorOverLife = ColorGradient(
                {{0.0f, palette::sun}, {0.4f, palette::flame}, {1.0f, palette::coral}},
                {{0.0f, 1.0f}, {0.6f, 0.8f}, {1.0f, 0.0f}}),
            .sortingOrder = order::kShots};
}

ParticleLook explosionFire() {
    return fireBall(kFireStartSize);
}

ParticleLook smallExplosionFire() {
    return fireBall(kSmallFireSize);
}

ParticleLook explosionSparks() {
    return {.picture = names::spark,
            .emitting = false,
            .burstsOnly = true,
            .lifetime = kSparkLifetime,
            .speed = kSparkSpeed,
            .spread = kAllRound,
            .startSize = kSparkSize,
            .endSize = 0.0f,
            .colorOverLife = ColorGradient::between(palette::cream, palette::sun.withAlpha(0.0f)),
            .sortingOrder = order::kExplosionSparks};
}

ParticleLook frost() {
    return {.picture = names::icePuff,
            .emitting = false,
            .burstsOnly = true,
            .lifetime = kIceLifetime,
            .speed = kIceSpeed,
            .spread = kAllRound,
            .startSize = kIceStartSize,
            .endSize = kIceEndSize,
            .colorOverLife = ColorGradient::between(palette::ice, palette::iceDeep.withAlpha(0.0f)),
            .sortingOrder = order::kExplosions};
}

}  // namespace particles

}  // namespace scenes
