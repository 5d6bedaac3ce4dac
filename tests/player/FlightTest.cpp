// The player's flight in the real "Arcade" scene.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "player/ArcadeFixture.h"

using namespace platform;
using testing_support::Arcade;

TEST(Flight, HeadingFollowsTheStick) {
    struct Case {
        Vec2 stick;
        float heading;
    };
    const Case cases[] = {{{1.0f, 0.0f}, 360.0f},
                          {{0.0f, 1.0f}, 90.0f},
                          {{-1.0f, 0.0f}, 180.0f},
                          {{0.0f, -1.0f}, 270.0f},
                          {{-0.7071f, -0.7071f}, 225.0f}};
    Arcade arcade;
    for (const Case& c : cases) {
        arcade.stick(c.stick);
        arcade.frames(2);
        EXPECT_NEAR(arcade.pc().playerdir, c.heading, 1e-3f) << c.stick.x << "," << c.stick.y;
        // The plane turns to the heading of the previous steering frame.
        EXPECT_NEAR(arcade.pc().gameObject().transform().rotation(), c.heading, 1e-3f);
    }
}

TEST(Flight, HitShapeFollowsTheHeadingBandsAndKeepsItFrom315To360) {
    struct Step {
        float heading;
        bool front;
    };
    // 330 and 360 leave the shape of the band the plane came from.
    const Step steps[] = {{90.0f, true},   {330.0f, true},  {200.0f, false}, {360.0f, false},
                          {230.0f, true},  {300.0f, false}, {10.0f, false},  {134.9f, true},
                          {135.0f, false}, {214.9f, false}, {215.0f, true},  {269.9f, true},
                          {270.0f, false}, {44.9f, false},  {45.0f, true},   {315.0f, true},
                          {314.9f, false}};
    Arcade arcade;
    arcade.frames(1);
    // Released frames keep the heading, so it can be set exactly on a band's edge.
    for (const Step& s : steps) {
        arcade.pc().playerdir = s.heading;
        arcade.frames(1);
        EXPECT_EQ(arcade.pc().frontcollider->enabled(), s.front) << s.heading;
        EXPECT_EQ(arcade.pc().sidecollider->enabled(), !s.front) << s.heading;
    }
}

TEST(Flight, UntouchedPlaneFallsAndLevelsOffAtTerminalVelocity) {
    Arcade arcade;
    arcade.object("Ground").setActive(false);  // a long fall
    arcade.frames(1);
    EXPECT_GT(arcade.pc().playerrb->velocity().y, 0.0f);  // launched upward
    arcade.frames(12000);                                 // 20 s of game time in slow motion
    const Vec2 v = arcade.pc().playerrb->velocity();
    EXPECT_NEAR(v.x, 0.0f, 1e-4f);
    EXPECT_NEAR(v.y, -arcade.pc().terminalvelocity, 0.05f);
}

TEST(Flight, FullStickSettlesAtTerminalVelocityAlongTheThrust) {
    Arcade arcade;
    auto& pc = arcade.pc();
    pc.maxaccelleration = 10.0f;
    pc.gravity = 2.0f;
    // High enough to stay clear of the ground for the whole flight.
    pc.gameObject().transform().setPosition(Vec2{0.0f, 30.0f});
    arcade.stick({1.0f, 0.0f});
    arcade.frames(600);
    const Vec2 v = pc.playerrb->velocity();
    EXPECT_NEAR(v.length(), pc.terminalvelocity, 0.01f);
    EXPECT_NEAR(v.y / v.x, -2.0f / 10.0f, 1e-3f);
    EXPECT_FALSE(pc.trail->gradient.evaluate(0.0f) == pc.boostgradient.evaluate(0.0f));
}

TEST(Flight, SlowMotionStartsOnTheFirstReleasedFrameAndEndsOnTheFirstSteeringFrame) {
    Arcade arcade;
    Mixer& mixer = arcade.world.engine.audio().mixer();
    arcade.frames(1);
    EXPECT_TRUE(arcade.pc().slomostate);
    EXPECT_FLOAT_EQ(arcade.world.engine.time().timeScale, arcade.pc().slowdownfactor);
    EXPECT_EQ(mixer.activeVoiceCount(), 1);  // the enter sound, once
    arcade.frames(5);
    EXPECT_EQ(mixer.activeVoiceCount(), 1);
    EXPECT_TRUE(arcade.object("PauseButton").activeSelf());

    arcade.stick({0.0f, 1.0f});
    arcade.frames(1);
    EXPECT_FALSE(arcade.pc().slomostate);
    EXPECT_FLOAT_EQ(arcade.world.engine.time().timeScale, 1.0f);
    EXPECT_EQ(mixer.activeVoiceCount(), 2);  // and the exit sound
    EXPECT_FALSE(arcade.object("PauseButton").activeSelf());
    EXPECT_FALSE(arcade.object("PowerButton").activeSelf());
    // The physics keeps 50 steps per real second at every time scale.
    EXPECT_FLOAT_EQ(arcade.world.engine.time().fixedDeltaTime, 0.02f);
}

TEST(Flight, AHitsSlowMotionWearsOffOverDamageslomolength) {
    Arcade arcade;
    auto& pc = arcade.pc();
    arcade.stick({1.0f, 0.0f});
    arcade.frames(2);
    pc.slomocounter = pc.slowdownfactor;
    double gameTime = 0.0;
    int frames = 0;
    while (pc.slomocounter < 1.0f && frames < 10000) {
        arcade.frames(1);
        gameTime += arcade.world.engine.time().deltaTime;
        ++frames;
    }
    // From 0.1 up to 1 at 1 / damageslomolength per game second.
    EXPECT_NEAR(gameTime, (1.0f - pc.slowdownfactor) * pc.damageslomolength, 0.03);
    EXPECT_GT(frames, 200);  // it took far longer in real time
}

TEST(Flight, EnergyRecoversAHundredTimesSlowerAtATenthOfTheSpeed) {
    Arcade arcade;
    auto& pc = arcade.pc();
    arcade.frames(1);
    pc.energy = 50.0f;
    arcade.frames(600);  // ten real seconds in slow motion
    EXPECT_NEAR(pc.energy - 50.0f, pc.energyrecovery * 10.0f / 100.0f, 0.01f);
    pc.energy = 99.99f;
    arcade.stick({1.0f, 0.0f});
    arcade.frames(60);
    EXPECT_FLOAT_EQ(pc.energy, 100.0f);  // never beyond full
}

TEST(Flight, ADeadPlaneWithTheStickHeldIsReleased) {
    Arcade arcade;
    auto& pc = arcade.pc();
    arcade.stick({1.0f, 0.0f});
    arcade.frames(2);
    ASSERT_FALSE(pc.slomostate);
    pc.health = -1.0f;
    arcade.frames(1);
    EXPECT_TRUE(pc.slomostate);
    EXPECT_FLOAT_EQ(arcade.world.engine.time().timeScale, pc.slowdownfactor);
    EXPECT_TRUE(arcade.object("PauseButton").activeSelf());
}

TEST(Flight, ZeroTerminalVelocityKeepsEveryNumberFinite) {
    Arcade arcade;
    auto& pc = arcade.pc();
    pc.terminalvelocity = 0.0f;
    arcade.stick({1.0f, 1.0f});
    arcade.frames(300);
    const Vec2 v = pc.playerrb->velocity();
    const Vec3 p = pc.gameObject().transform().position();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_LT(v.length(), 1.0f);  // held almost still
}
