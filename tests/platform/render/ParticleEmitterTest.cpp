#include "platform/render/ParticleEmitter.h"

#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Screenshot.h"
#include "platform/render/WorldRenderer.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using testing_support::TestWorld;

// Continuous emission starts off, so only burst adds particles until a test turns it on. Equal
// lifetime limits leave no randomness in when they die.
struct Spray {
    TestWorld world;
    ParticleEmitter* emitter = nullptr;

    Spray() {
        emitter = &world.scene().createObject("Smoke").addComponent<ParticleEmitter>();
        emitter->emitting = false;
        emitter->lifetime = {0.5f, 0.5f};
    }
};

TEST(ParticleEmitter, BurstParticlesDieAfterTheirLifetime) {
    struct Case {
        float timeScale;
        int framesToLive;  // 0.5 game seconds at 60 frames a second
    };
    // At half speed a frame adds 1/120 of a game second, so 0.5 seconds takes 60 frames instead of
    // 30.
    for (const Case& c : {Case{1.0f, 30}, Case{0.5f, 60}}) {
        Spray s;
        s.world.engine.time().timeScale = c.timeScale;
        s.world.frames(1);
        s.emitter->burst(25);
        EXPECT_EQ(s.emitter->particleCount(), 25);
        s.world.frames(c.framesToLive - 1);
        EXPECT_EQ(s.emitter->particleCount(), 25) << c.timeScale;
        // Two frames, not one: the check falls a frame past the end, so rounding in the summed
        // steps cannot decide it.
        s.world.frames(2);
        EXPECT_EQ(s.emitter->particleCount(), 0) << c.timeScale;
    }
}

TEST(ParticleEmitter, RateEmitsOnGameTimeAndStopsWhenEmissionIsOff) {
    Spray s;
    s.emitter->rate = 120.0f;
    // Longer than the whole test, so no particle dies and the count is the number emitted.
    s.emitter->lifetime = {10.0f, 10.0f};
    s.emitter->emitting = true;
    s.world.frames(30);
    EXPECT_NEAR(s.emitter->particleCount(), 60, 1);
    s.world.engine.time().timeScale = 0.5f;
    s.world.frames(30);
    // Thirty frames at half speed are 0.25 game seconds, adding 120 * 0.25 = 30 to the earlier 60.
    EXPECT_NEAR(s.emitter->particleCount(), 90, 1);
    s.emitter->emitting = false;
    const int before = s.emitter->particleCount();
    s.world.frames(30);
    EXPECT_EQ(s.emitter->particleCount(), before);
}

// An emitter for bursts alone ignores the rate even when told to emit, yet
// its bursts live and die as any others, also after it has been idle.
TEST(ParticleEmitter, BurstsOnlyMakesParticlesOnlyByBurst) {
    Spray s;
    s.emitter->burstsOnly = true;
    s.emitter->emitting = true;
    s.emitter->rate = 120.0f;
    s.world.frames(30);
    EXPECT_EQ(s.emitter->particleCount(), 0);
    for (int round = 0; round < 2; ++round) {
        s.emitter->burst(8);
        s.world.frames(29);
        EXPECT_EQ(s.emitter->particleCount(), 8) << round;
        s.world.frames(2);
        EXPECT_EQ(s.emitter->particleCount(), 0) << round;
        s.world.frames(10);
    }
}

TEST(ParticleEmitter, MaxParticlesCapsEveryWayOfEmitting) {
    Spray s;
    s.emitter->maxParticles = 40;
    s.emitter->lifetime = {0.05f, 0.05f};
    s.emitter->burst(100);
    EXPECT_EQ(s.emitter->particleCount(), 40);
    // Every few frames they all die and the rate refills to the cap.
    s.emitter->rate = 100000.0f;
    s.emitter->emitting = true;
    // At this rate a single frame asks for about 1666 particles, far above the cap, while a
    // lifetime of 0.05 seconds is three frames.
    s.world.frames(5);
    EXPECT_EQ(s.emitter->particleCount(), 40);
}

TEST(ParticleEmitter, BadSettingsAreWarnedAndEmitNothing) {
    Spray s;
    s.emitter->burst(-3);
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "burst of -3"));
    s.emitter->rate = -5.0f;
    s.emitter->emitting = true;
    s.world.frames(3);
    EXPECT_EQ(s.emitter->particleCount(), 0);
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "must not be negative"));
}

TEST(ParticleEmitter, LeavesTheGameRandomSequenceAlone) {
    Spray s;
    s.world.engine.random().seed(7);
    // Wide ranges give the emitter something to pick at random. Had it drawn from the engine's
    // generator, the next engine value would no longer match a fresh one with the same seed.
    s.emitter->lifetime = {0.2f, 1.0f};
    s.emitter->speed = {0.0f, 3.0f};
    s.emitter->spread = 360.0f;
    s.emitter->burst(50);
    s.world.frames(10);
    Random fresh(7);
    EXPECT_EQ(s.world.engine.random().range(0, 1000000), fresh.range(0, 1000000));
}

TEST(ParticleEmitter, ParticlesFlyInWorldSpaceUnderGravity) {
    Spray s;
    // Matches the target's size, so that worldToScreen yields pixel positions in the target.
    s.world.engine.screen() = {200, 100};
    OffscreenTarget target(200, 100);
    auto& camera = s.world.scene().createObject("Camera").addComponent<Camera>();
    camera.backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    s.emitter->lifetime = {5.0f, 5.0f};
    s.emitter->speed = {2.0f, 2.0f};
    s.emitter->spread = 0.0f;
    // A quarter turn from an object turned a quarter: towards -x.
    s.emitter->direction = 90.0f;
    s.emitter->gravity = 4.0f;
    s.emitter->startSize = 1.0f;
    s.emitter->endSize = 1.0f;
    s.emitter->colorOverLife = ColorGradient::solid({1.0f, 1.0f, 1.0f, 1.0f});
    s.emitter->gameObject().transform().setRotation(90.0f);
    s.emitter->burst(1);
    // The emitter moving away does not carry its particle along.
    s.emitter->gameObject().transform().setPosition(Vec2{4.0f, 4.0f});
    s.world.frames(30);
    // Half a second: x = -2 * 0.5 = -1, y = -0.5 * 4 * 0.25 = -0.5 (within a frame's step).
    drawWorld(target.renderer(), target.pictures(), s.world.scene());
    const Vec2 expected = camera.worldToScreen({-1.0f, -0.5f});
    // The particle is a full unit wide, so a frame's worth of drift still leaves this pixel
    // covered.
    EXPECT_GT(target.pixel(static_cast<int>(expected.x), static_cast<int>(expected.y)).r, 200);
    const Vec2 origin = camera.worldToScreen({0.0f, 0.0f});
    // The origin is about 1.1 units from the particle, so it shows background unless the particle
    // failed to move.
    EXPECT_EQ(target.pixel(static_cast<int>(origin.x), static_cast<int>(origin.y)).r, 0);
}

}  // namespace
}  // namespace platform
