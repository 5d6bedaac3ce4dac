/*
 * Runs whole frames through TestWorld and counts physics steps, to pin how time scale, step length
 * and frame length together decide how many are taken.
 */
#include <gtest/gtest.h>

#include "platform/physics/PhysicsWorld.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

TEST(Frame, FiftyPhysicsStepsPerRealSecondAtEveryTimeScale) {
    for (const float scale : {1.0f, 0.5f, 0.1f, 0.03f}) {
        TestWorld world;
        world.engine.time().timeScale = scale;
        // The step shrinks along with the time scale, so the rate per real second holds: at 0.1,
        // ten real seconds give 1 s of game time, cut into 0.002 s steps, which is 500.
        world.engine.time().fixedDeltaTime = 0.02f * scale;
        const auto before = world.engine.physics().stepCount();
        world.frames(600);  // ten real seconds
        const auto steps = world.engine.physics().stepCount() - before;
        EXPECT_NEAR(static_cast<double>(steps), 500.0, 1.0) << "time scale " << scale;
    }
}

TEST(Frame, PausedGameTakesNoStepsAndLongFramesAreClamped) {
    TestWorld world;
    world.engine.time().timeScale = 0.0f;
    world.frames(30);
    EXPECT_EQ(world.engine.physics().stepCount(), 0u);
    EXPECT_EQ(world.engine.time().deltaTime, 0.0f);

    world.engine.time().timeScale = 1.0f;
    world.frames(1, 3.0);  // a three-second stall
    EXPECT_FLOAT_EQ(world.engine.time().unscaledDeltaTime, Time::maxFrameTime);
    // The count was still zero after the pause, so all five belong to the one clamped frame.
    EXPECT_EQ(world.engine.physics().stepCount(), 5u);
}
