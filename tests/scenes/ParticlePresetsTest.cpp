// Particle looks reach the emitters whole, and a look left alone is an
// emitter left alone.
#include "scenes/ParticlePresets.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TestWorld.h"

using namespace platform;

namespace {

using testing_support::TestWorld;

// Gradients are compared by the colours they evaluate to, at both ends and at three points
// between, so the check needs no view of how a gradient stores its stops.
void expectSameColours(const ColorGradient& a, const ColorGradient& b, const std::string& what) {
    for (float t : {0.0f, 0.2f, 0.5f, 0.8f, 1.0f}) {
        EXPECT_EQ(a.evaluate(t), b.evaluate(t)) << what << " at " << t;
    }
}

void expectEmitterShows(const ParticleEmitter& e, const scenes::ParticleLook& look,
                        const std::string& what) {
    EXPECT_EQ(e.picture, look.picture) << what;
    EXPECT_EQ(e.emitting, look.emitting) << what;
    EXPECT_EQ(e.burstsOnly, look.burstsOnly) << what;
    EXPECT_EQ(e.rate, look.rate) << what;
    EXPECT_EQ(e.lifetime.min, look.lifetime.min) << what;
    EXPECT_EQ(e.lifetime.max, look.lifetime.max) << what;
    EXPECT_EQ(e.speed.min, look.speed.min) << what;
    EXPECT_EQ(e.speed.max, look.speed.max) << what;
    EXPECT_EQ(e.direction, look.direction) << what;
    EXPECT_EQ(e.spread, look.spread) << what;
    EXPECT_EQ(e.startSize, look.startSize) << what;
    EXPECT_EQ(e.endSize, look.endSize) << what;
    EXPECT_EQ(e.gravity, look.gravity) << what;
    EXPECT_EQ(e.sortingOrder, look.sortingOrder) << what;
    expectSameColours(e.colorOverLife, look.colorOverLife, what);
}

// A look that changes every setting from the emitter's default, so a
// setting the copy forgets shows.
TEST(ParticlePresets, EverySettingOfALookReachesTheEmitter) {
    TestWorld world;
    const scenes::ParticleLook look{
        .picture = "fx/test",
        .emitting = false,
        .burstsOnly = true,
        .rate = 3.0f,
        .lifetime = {0.1f, 0.4f},
        .speed = {2.0f, 5.0f},
        .direction = 90.0f,
        .spread = 12.0f,
        .startSize = 0.7f,
        .endSize = 0.3f,
        .colorOverLife = ColorGradient::between({1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 0.5f}),
        .gravity = 2.5f,
        .sortingOrder = 42,
    };
    GameObject& object = world.scene().createObject("Effect");
    expectEmitterShows(scenes::addParticles(object, look), look, "changed look");
}

TEST(ParticlePresets, ALookLeftAloneIsAnEmitterLeftAlone) {
    TestWorld world;
    // This emitter never passes through addParticles, so its own defaults are held against the
    // look's defaults. Changing a default on one side only makes this fail.
    const ParticleEmitter& fresh =
        world.scene().createObject("Fresh").addComponent<ParticleEmitter>();
    expectEmitterShows(fresh, scenes::ParticleLook{}, "default look");
}

}  // namespace
