// What play shows of slow motion and of hits, in the real "Arcade" scene
// (and the duel's):
// the vignette that follows the time scale, and the shake and red flash
// that follow the damage taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "player/ArcadeFixture.h"
#include "player/HitFeedback.h"
#include "player/SlowMotionTint.h"
#include "scenes/LocalMultiplayerScene.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::Arcade;

namespace {

player::HitFeedback& hitFeedback(Arcade& arcade) {
    return *arcade.world.scene().findComponent<player::HitFeedback>();
}

player::SlowMotionTint& tint(Arcade& arcade) {
    return *arcade.world.scene().findComponent<player::SlowMotionTint>();
}

float reach(Vec2 v) {
    return std::hypot(v.x, v.y);
}

// One hit of `damage` after the same opening, so every run shakes to the same
// rhythm: the farthest the view moved, and the flash's alpha on the frame of the hit.
struct Jolt {
    float farthest = 0.0f;
    float flashAlpha = 0.0f;
};

Jolt joltOf(float damage) {
    Arcade arcade;
    arcade.frames(1);
    arcade.pc().takeDamage(damage);
    arcade.frames(1);
    Jolt jolt;
    const auto& flash = *hitFeedback(arcade).flash;
    jolt.flashAlpha = flash.enabled ? flash.color.a : 0.0f;
    for (int i = 0; i < 20; ++i) {
        jolt.farthest = std::max(jolt.farthest, reach(arcade.pc().Maincamera->shake));
        arcade.frames(1);
    }
    return jolt;
}

TEST(HitFeedback, TheShakeAndTheFlashGrowWithTheDamageUpToTheHeaviestHit) {
    const Jolt heaviest = joltOf(25.0f);
    ASSERT_GT(heaviest.farthest, 0.05f);
    ASSERT_GT(heaviest.flashAlpha, 0.3f);
    struct Case {
        float damage;
        float share;
    };
    for (const Case c : {Case{5.0f, 0.2f}, Case{12.5f, 0.5f}, Case{60.0f, 1.0f}}) {
        const Jolt jolt = joltOf(c.damage);
        EXPECT_NEAR(jolt.farthest, heaviest.farthest * c.share, 1e-4f) << c.damage;
        EXPECT_NEAR(jolt.flashAlpha, heaviest.flashAlpha * c.share, 1e-4f) << c.damage;
    }
}

TEST(HitFeedback, AGroundHitShakesOnlyTheDrawnViewAndEndsWithinHalfASecondOfSlowMotion) {
    Arcade arcade;
    auto& pc = arcade.pc();
    pc.gameObject().transform().setPosition(Vec2{0.0f, -6.0f});
    arcade.stick({0.3f, -1.0f});
    for (int i = 0; i < 600 && pc.health == 100.0f; ++i) arcade.frames(1);
    ASSERT_FLOAT_EQ(pc.health, 80.0f);
    // Let go: the rest of the jolt plays out in slow motion.
    arcade.stick({0.0f, 0.0f});
    arcade.frames(1);
    Camera& camera = *pc.Maincamera;
    EXPECT_GT(reach(camera.shake), 0.0f);
    EXPECT_TRUE(hitFeedback(arcade).flash->enabled);
    // The camera the game reads stays on the plane; only the drawing moves.
    const Vec2 plane = pc.gameObject().transform().position().xy();
    EXPECT_FLOAT_EQ(camera.centre().x, plane.x);
    EXPECT_FLOAT_EQ(camera.centre().y, plane.y);
    EXPECT_FLOAT_EQ(pc.cameratopbound, plane.y + camera.halfHeight);

    // Half a second of real time is a twentieth of one in slow motion.
    arcade.frames(30);
    EXPECT_LT(arcade.world.engine.time().timeScale, 0.2f);
    EXPECT_EQ(camera.shake.x, 0.0f);
    EXPECT_EQ(camera.shake.y, 0.0f);
    EXPECT_FALSE(hitFeedback(arcade).flash->enabled);

    // The last hit of a run is felt; hits on the wreck under the game-over
    // screen are not, nor is the health a continue gives back.
    pc.takeDamage(100.0f);
    arcade.frames(1);
    EXPECT_TRUE(hitFeedback(arcade).flash->enabled);
    arcade.frames(40);
    pc.takeDamage(20.0f);
    arcade.frames(1);
    EXPECT_FALSE(hitFeedback(arcade).flash->enabled);
    pc.continueGame();
    arcade.frames(1);
    EXPECT_FALSE(hitFeedback(arcade).flash->enabled);
    EXPECT_EQ(camera.shake.x, 0.0f);
}

TEST(HitFeedback, InADuelEitherPlanesHitIsFelt) {
    for (const int hurt : {0, 1}) {
        testing_support::TestWorld world{scenes::buildLocalMultiplayerScene, "Local Multiplayer"};
        world.frames(1);
        std::vector<player::Playercontroller*> pilots;
        for (const auto& o : world.scene().objects()) {
            if (auto* pc = o->getComponent<player::Playercontroller>()) pilots.push_back(pc);
        }
        ASSERT_EQ(pilots.size(), 2u);
        auto& feedback = *world.scene().findComponent<player::HitFeedback>();
        EXPECT_EQ(feedback.flashStrength(), 0.0f);
        pilots[hurt]->takeDamage(10.0f);
        world.frames(1);
        EXPECT_GT(feedback.flashStrength(), 0.0f) << "player " << hurt + 1;
        EXPECT_TRUE(feedback.flash->enabled) << "player " << hurt + 1;
    }
}

TEST(SlowMotionTint, ItsStrengthFollowsTheTimeScale) {
    Arcade arcade;
    arcade.frames(1);
    const float slow = arcade.pc().slowdownfactor;
    struct Case {
        float timeScale;
        float strength;
    };
    // Full speed shows none, the slow-motion factor all of it, a hit's
    // recovery in between; a pause is as slow as it gets.
    for (const Case c : {Case{1.0f, 0.0f}, Case{slow, 1.0f}, Case{(1.0f + slow) / 2.0f, 0.5f},
                         Case{0.0f, 1.0f}, Case{1.5f, 0.0f}}) {
        arcade.world.engine.time().timeScale = c.timeScale;
        EXPECT_NEAR(tint(arcade).target(), c.strength, 1e-5f) << c.timeScale;
    }
}

TEST(SlowMotionTint, TheVignetteEasesInWhenTheStickIsLetGoAndOutWhenItIsTaken) {
    Arcade arcade;
    const auto& vignette = *tint(arcade).tint;
    arcade.stick({1.0f, 0.0f});
    arcade.frames(30);
    EXPECT_EQ(tint(arcade).strength(), 0.0f);
    EXPECT_FALSE(vignette.enabled);

    arcade.stick({0.0f, 0.0f});
    arcade.frames(5);
    const float easing = tint(arcade).strength();
    EXPECT_GT(easing, 0.1f);
    EXPECT_LT(easing, 0.6f);
    EXPECT_TRUE(vignette.enabled);
    const float easingAlpha = vignette.color.a;
    arcade.frames(25);
    EXPECT_EQ(tint(arcade).strength(), 1.0f);
    EXPECT_GT(vignette.color.a, easingAlpha);

    arcade.stick({1.0f, 0.0f});
    arcade.frames(5);
    EXPECT_GT(tint(arcade).strength(), 0.1f);
    EXPECT_LT(tint(arcade).strength(), 0.9f);
    arcade.frames(25);
    EXPECT_EQ(tint(arcade).strength(), 0.0f);
    EXPECT_FALSE(vignette.enabled);
}

}  // namespace
