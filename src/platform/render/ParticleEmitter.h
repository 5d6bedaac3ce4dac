// Sprays short-lived dots into the world (smoke, flames, explosion sparks).
// Particles move in world space on game time, so they slow with the game
// and stay where they were emitted when the emitter moves on; they belong to
// the emitter and vanish with its object. The emitter draws its randomness
// from a generator of its own, so effects never disturb the game's sequence.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/render/ColorGradient.h"
#include "platform/render/PictureLibrary.h"
#include "platform/render/WorldDrawable.h"

namespace platform {

// A value drawn uniformly between min and max (either way round).
struct ValueRange {
    float min = 0.0f;
    float max = 0.0f;
};

class ParticleEmitter : public Behaviour, public WorldDrawable {
    // What lateUpdate reads every frame comes first, next to the behaviour's
    // own flags: an explosion's emitters idle most of their life, and
    // thousands of them cost a cache line or two each this way, not five.
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
    };
    std::vector<Particle> particles_;
    Vec2 lastPosition_;
    std::uint64_t lastFrame_ = 0;
    float owed_ = 0.0f;

  public:
    SKYLULL_COMPONENT(ParticleEmitter)

    // Off: no new particles from `rate`; bursts and live particles go on.
    bool emitting = true;
    // Only burst() makes particles; `emitting` and `rate` are not looked at.
    // Such an emitter (an explosion's fire) leaves the frame passes once its
    // last particle is gone, since it no longer tracks where it flew, until
    // its next burst: turn the flag off before then, not while it idles.
    bool burstsOnly = false;
    // Particles per second of game time.
    float rate = 10.0f;
    // World units per second squared, pulling towards -y.
    float gravity = 0.0f;
    // Game seconds each particle lives.
    ValueRange lifetime{1.0f, 1.0f};
    // World units per second at emission.
    ValueRange speed{1.0f, 1.0f};
    // Degrees, counter-clockwise from the object's own right-hand axis (so
    // 180 sprays out of a missile's tail); particles leave within `spread`
    // degrees around it (360: every way).
    float direction = 0.0f;
    float spread = 30.0f;
    // World units across at birth and at death.
    float startSize = 0.2f;
    float endSize = 0.0f;
    ColorGradient colorOverLife =
        ColorGradient::between({1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
    std::string picture{PictureLibrary::softDot};
    // Live particles at most; emission beyond it is dropped.
    int maxParticles = 1000;
    int sortingOrder = 0;

    ParticleEmitter();

    // Emits `count` particles at once at the object's position.
    void burst(int count);
    int particleCount() const { return static_cast<int>(particles_.size()); }

    // Moves the particles, ages them and emits from the final position of the
    // object this frame.
    void lateUpdate() override;

    int drawOrder() const override { return sortingOrder; }
    bool drawable() const override;
    void draw(WorldView& view) override;

    void describe(Description& out) const override;

  protected:
    void onAttach() override;
    void onDetach() override;

  private:
    // `at` is the birth position; `head start` the game seconds it has
    // already flown (so particles spread along the path of a fast emitter);
    // `aim` the object's world rotation plus `direction`, read once per batch.
    void emit(Vec2 at, float headStart, float aim);
    bool checkSettings();
    // Particles that may still be added under maxParticles.
    int room() const;

    Random random_;
    bool warnedSettings_ = false;
};

}  // namespace platform
