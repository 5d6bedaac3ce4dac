// The missile's flight step: the two-case pull, the drag that levels it off,
// the heading, and the degenerate values that must not break it.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/EnemyWorld.h"

using namespace platform;
using testing_support::EnemyWorld;
using testing_support::finite;
using testing_support::MissileFlight;

TEST(MissileFlight, PullIsTheScaledOffsetInsideMaxaccellerationAndFixedOutside) {
    struct Case {
        float distance;
        float gravity;
        Vec2 acceleration;
    };
    // maxaccelleration 5 is both the pull and the radius of the near case.
    const Case cases[] = {{3.0f, 0.0f, {-15.0f, 0.0f}},
                          {5.0f, 0.0f, {-5.0f, 0.0f}},
                          {100.0f, 0.0f, {-5.0f, 0.0f}},
                          {0.0f, 2.0f, {0.0f, -2.0f}},
                          {3.0f, 2.0f, {-15.0f, -2.0f}}};
    for (const Case& c : cases) {
        EnemyWorld w;
        auto& pc = w.plane("Player", {0.0f, 0.0f});
        auto& m = w.missile({c.distance, 0.0f}, pc, {5.0f, 9.5f, c.gravity});
        w.frames(1);  // no physics step yet at 60 frames a second: the missile is where it was put
        EXPECT_FLOAT_EQ(m.distancetotarget, c.distance);
        EXPECT_NEAR(m.acceleration.x, c.acceleration.x, 1e-4f) << c.distance;
        EXPECT_NEAR(m.acceleration.y, c.acceleration.y, 1e-4f) << c.distance;
        EXPECT_NEAR(m.missileacceleration, c.acceleration.length(), 1e-4f) << c.distance;
    }
}

TEST(MissileFlight, LevelsOffAtTerminalVelocityWithItsNoseOnTheTarget) {
    EnemyWorld w;
    auto& pc = w.plane("Player", {0.0f, 0.0f});
    auto& m = w.missile({-100.0f, 0.0f}, pc, {20.0f, 5.0f, 0.0f});
    w.frames(300);  // 5 s: 20 drag time constants, still far from the target
    const Vec2 v = m.missilerb->velocity();
    EXPECT_NEAR(v.length(), 5.0f, 1e-3f);
    EXPECT_NEAR(m.velocity, 5.0f, 1e-3f);
    EXPECT_NEAR(m.airresistance, m.missileacceleration, 1e-3f);
    // Along the line to the target (the launch upward has died away), nose first.
    const Vec2 toTarget = m.targetpos.xy() - m.gameObject().transform().position().xy();
    const Vec2 aim = toTarget * (1.0f / toTarget.length());
    const Vec2 nose = m.gameObject().transform().right();
    EXPECT_NEAR(v.x / 5.0f, aim.x, 1e-3f);
    EXPECT_NEAR(v.y / 5.0f, aim.y, 1e-3f);
    EXPECT_NEAR(nose.x, aim.x, 1e-4f);
    EXPECT_NEAR(nose.y, aim.y, 1e-4f);
}

TEST(MissileFlight, AMissileAtRestHasNoDrag) {
    EnemyWorld w;
    auto& pc = w.plane("Player", {0.0f, 0.0f});
    auto& m = w.missile({3.0f, 0.0f}, pc);
    w.frames(1);
    m.missilerb->setVelocity({0.0f, 0.0f});
    w.frames(1);
    EXPECT_EQ(m.velocity, 0.0f);
    EXPECT_EQ(m.airresistance, 0.0f);
    // Only the pull, over one frame: (-15, 0) / 60.
    EXPECT_NEAR(m.missilerb->velocity().x, -0.25f, 1e-5f);
    EXPECT_NEAR(m.missilerb->velocity().y, 0.0f, 1e-6f);
}

TEST(MissileFlight, DegenerateValuesKeepEveryMissileFinite) {
    struct Case {
        const char* what;
        float distance;
        MissileFlight flight;
    };
    const Case cases[] = {
        {"on the target with no pull", 0.0f, {0.0f, 9.5f, 1.0f}},
        {"on the target with a pull", 0.0f, {5.0f, 9.5f, 1.0f}},
        {"no terminal speed (an unset creative key)", 3.0f, {5.0f, 0.0f, 1.0f}},
        {"a pull far stronger than its terminal speed", 3.0f, {200.0f, 0.5f, 0.0f}},
    };
    for (const Case& c : cases) {
        EnemyWorld w;
        auto& pc = w.plane("Player", {0.0f, 0.0f});
        pc.smokeying = true;  // the missile may fly through the plane
        auto& m = w.missile({c.distance, 0.0f}, pc, c.flight);
        for (int i = 0; i < 300; ++i) {
            w.frames(1);
            ASSERT_TRUE(finite(m.gameObject().transform().position().xy())) << c.what << " " << i;
            ASSERT_TRUE(finite(m.missilerb->velocity())) << c.what << " " << i;
            ASSERT_TRUE(finite(m.acceleration) && finite(m.resistance)) << c.what << " " << i;
            ASSERT_TRUE(std::isfinite(m.direction)) << c.what << " " << i;
        }
        EXPECT_LT(m.gameObject().transform().position().xy().length(), 50.0f) << c.what;
    }
}
