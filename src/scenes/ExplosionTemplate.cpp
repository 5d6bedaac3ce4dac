#include "scenes/ExplosionTemplate.h"

#include <string>

#include "art/ArtNames.h"
#include "art/Palette.h"
#include "art/Sounds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleEmitter.h"
#include "player/Audiocontroller.h"
#include "scenes/ArcadeTuning.h"
#include "scenes/DrawOrder.h"

namespace scenes {

using namespace platform;
namespace palette = art::palette;
namespace names = art::names;

namespace {

// The explosion: a ball of fire that swells and rises a little, and sparks
// thrown further out, over in well under a second of game time.
constexpr int kFirePuffs = 18;
constexpr ValueRange kFireLifetime{0.35f, 0.75f};
constexpr ValueRange kFireSpeed{0.8f, 3.5f};
constexpr float kFireStartSize = 0.9f;
constexpr float kFireEndSize = 0.25f;
// Negative: hot air pulls the puffs upward.
constexpr float kFireLift = -1.5f;
constexpr int kSparks = 12;
constexpr ValueRange kSparkLifetime{0.2f, 0.45f};
constexpr ValueRange kSparkSpeed{4.0f, 8.0f};
constexpr float kSparkSize = 0.35f;
// Long enough for the longest explosion sound (0.8 s) and the last puff,
// in game seconds, so slow motion keeps the smoke hanging.
constexpr double kExplosionLife = 2.0;
constexpr int kExplosionSounds = 4;

// The small pop: a handful of the same pieces, smaller, and a quieter bang.
constexpr int kSmallFirePuffs = 6;
constexpr float kSmallFireSize = 0.45f;
constexpr int kSmallSparks = 5;
constexpr const char* kSmallExplosionSound = "explosion3";
constexpr float kSmallExplosionVolume = 0.5f;
constexpr double kSmallExplosionLife = 1.0;

// The ice puff: pale frost that bursts out and melts away.
constexpr int kIcePuffs = 10;
constexpr ValueRange kIceLifetime{0.3f, 0.6f};
constexpr ValueRange kIceSpeed{0.5f, 2.0f};
constexpr float kIceStartSize = 0.55f;
constexpr float kIceEndSize = 0.1f;
constexpr double kIcePuffLife = 1.0;

// Picks the explosion sound; effects keep a generator of their own so they
// never shift the game's sequence of draws.
Random& effectsRandom() {
    static Random random(0x5eed0e1fULL);
    return random;
}

ColorGradient fireColours() {
    return ColorGradient({{0.0f, palette::sun}, {0.35f, palette::flame}, {1.0f, palette::coral}},
                         {{0.0f, 1.0f}, {0.6f, 0.8f}, {1.0f, 0.0f}});
}

ParticleEmitter& burstEmitter(GameObject& root, const char* name, std::string_view picture) {
    GameObject& object = root.scene().createObject(name, &root);
    auto& emitter = object.addComponent<ParticleEmitter>();
    emitter.emitting = false;
    emitter.picture = std::string(picture);
    emitter.spread = 360.0f;
    emitter.sortingOrder = order::kExplosionFire;
    return emitter;
}

void fireBurst(GameObject& root, int puffs, float size) {
    auto& fire = burstEmitter(root, "Fire", names::firePuff);
    fire.lifetime = kFireLifetime;
    fire.speed = kFireSpeed;
    fire.startSize = size;
    fire.endSize = size * (kFireEndSize / kFireStartSize);
    fire.gravity = kFireLift;
    fire.colorOverLife = fireColours();
    fire.burst(puffs);
}

void sparkBurst(GameObject& root, int sparks) {
    auto& spark = burstEmitter(root, "Sparks", names::spark);
    spark.lifetime = kSparkLifetime;
    spark.speed = kSparkSpeed;
    spark.startSize = kSparkSize;
    spark.endSize = 0.0f;
    spark.colorOverLife = ColorGradient::between(palette::cream, palette::sun.withAlpha(0.0f));
    spark.sortingOrder = order::kExplosionSparks;
    spark.burst(sparks);
}

void bang(GameObject& root, ClipRef clip, float volume) {
    auto& source = root.addComponent<AudioSource>();
    source.clip = std::move(clip);
    source.volume = volume;
    source.playOnAwake = true;
    auto& level = root.addComponent<player::Audiocontroller>();
    level.audioSource = source;
    level.defaultVolume = arcade::kEffectsVolume * volume;
}

}  // namespace

TemplateRef explosionTemplate() {
    return makeTemplate("Explosion", [](GameObject& root) {
        fireBurst(root, kFirePuffs, kFireStartSize);
        sparkBurst(root, kSparks);
        const int pick = effectsRandom().range(1, kExplosionSounds + 1);
        bang(root, art::sound("explosion" + std::to_string(pick)), 1.0f);
        root.scene().destroy(root, kExplosionLife);
    });
}

TemplateRef smallExplosionTemplate() {
    return makeTemplate("SmallExplosion", [](GameObject& root) {
        fireBurst(root, kSmallFirePuffs, kSmallFireSize);
        sparkBurst(root, kSmallSparks);
        bang(root, art::sound(kSmallExplosionSound), kSmallExplosionVolume);
        root.scene().destroy(root, kSmallExplosionLife);
    });
}

TemplateRef icePuffTemplate() {
    return makeTemplate("IcePuff", [](GameObject& root) {
        auto& ice = burstEmitter(root, "Frost", names::icePuff);
        ice.lifetime = kIceLifetime;
        ice.speed = kIceSpeed;
        ice.startSize = kIceStartSize;
        ice.endSize = kIceEndSize;
        ice.colorOverLife = ColorGradient::between(palette::ice, palette::iceDeep.withAlpha(0.0f));
        ice.burst(kIcePuffs);
        root.scene().destroy(root, kIcePuffLife);
    });
}

}  // namespace scenes
