#include "scenes/ExplosionTemplate.h"

#include <array>
#include <string>

#include "art/Sounds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "player/Audiocontroller.h"
#include "scenes/ArcadeTuning.h"
#include "scenes/ParticlePresets.h"

namespace scenes {

using namespace platform;

namespace {

// How many pieces each effect throws: a ball of fire and sparks for the
// explosion, a handful of the same for the small pop, a puff of frost.
constexpr int kFirePuffs = 18;
constexpr int kSparks = 12;
constexpr int kSmallFirePuffs = 6;
constexpr int kSmallSparks = 5;
constexpr int kIcePuffs = 10;
// Long enough for the longest explosion sound (0.8 s) and the last puff,
// in game seconds, so slow motion keeps the smoke hanging.
constexpr double kExplosionLife = 2.0;
constexpr int kExplosionSounds = 4;
// The small pop's quieter bang.
constexpr const char* kSmallExplosionSound = "explosion3";
constexpr float kSmallExplosionVolume = 0.5f;
constexpr double kSmallExplosionLife = 1.0;
constexpr double kIcePuffLife = 1.0;

// Picks the explosion sound; effects keep a generator of their own so they
// never shift the game's sequence of draws.
Random& effectsRandom() {
    static Random random(0x5eed0e1fULL);
    return random;
}

void burst(GameObject& root, const char* name, const ParticleLook& look, int count) {
    GameObject& object = root.scene().createObject(name, &root);
    addParticles(object, look).burst(count);
}

void bang(GameObject& root, const ClipRef& clip, float volume) {
    auto& source = root.addComponent<AudioSource>();
    source.clip = clip;
    source.volume = volume;
    source.playOnAwake = true;
    source.panByPosition = true;
    auto& level = root.addComponent<player::Audiocontroller>();
    level.audioSource = source;
    level.defaultVolume = arcade::kEffectsVolume * volume;
}

// The looks and sounds, made once per template rather than once per copy:
// a pile of planes ramming each other makes dozens of explosions a frame.
std::array<ClipRef, kExplosionSounds> explosionSounds() {
    std::array<ClipRef, kExplosionSounds> sounds;
    for (int i = 0; i < kExplosionSounds; ++i) {
        sounds[static_cast<std::size_t>(i)] = art::sound("explosion" + std::to_string(i + 1));
    }
    return sounds;
}

}  // namespace

TemplateRef explosionTemplate() {
    return makeTemplate("Explosion",
                        [fire = particles::explosionFire(), sparks = particles::explosionSparks(),
                         sounds = explosionSounds()](GameObject& root) {
                            burst(root, "Fire", fire, kFirePuffs);
                            burst(root, "Sparks", sparks, kSparks);
                            const int pick = effectsRandom().range(1, kExplosionSounds + 1);
                            bang(root, sounds[static_cast<std::size_t>(pick - 1)], 1.0f);
                            root.scene().destroy(root, kExplosionLife);
                        });
}

TemplateRef smallExplosionTemplate() {
    return makeTemplate(
        "SmallExplosion",
        [fire = particles::smallExplosionFire(), sparks = particles::explosionSparks(),
         sound = art::sound(kSmallExplosionSound)](GameObject& root) {
            burst(root, "Fire", fire, kSmallFirePuffs);
            burst(root, "Sparks", sparks, kSmallSparks);
            bang(root, sound, kSmallExplosionVolume);
            root.scene().destroy(root, kSmallExplosionLife);
        });
}

TemplateRef icePuffTemplate() {
    return makeTemplate("IcePuff", [frost = particles::frost()](GameObject& root) {
        burst(root, "Frost", frost, kIcePuffs);
        root.scene().destroy(root, kIcePuffLife);
    });
}

}  // namespace scenes
