// The missile spawner as the "Arcade" scene carries it: the first missile
// comes at once, out of sight, with its marker on the screen's edge.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/MissileIndicator.h"
#include "enemies/Missilecontrol.h"
#include "enemies/Missilephysics.h"
#include "platform/engine/Engine.h"
#include "player/ArcadeFixture.h"

using namespace platform;
using testing_support::Arcade;
using testing_support::TestWorld;

TEST(ArcadeMissiles, TheFirstMissileComesAtOnceOffScreenWithItsMarkerOnTheEdge) {
    Arcade arcade;
    TestWorld& world = arcade.world;
    auto* spawner = world.scene().findComponent<enemies::Missilecontrol>();
    ASSERT_NE(spawner, nullptr);
    world.frames(2);
    ASSERT_EQ(spawner->gameObject().children().size(), 1u);
    world.frames(1);  // the marker judges the missile in the missile's first frame
    auto& pc = arcade.pc();
    auto& m = *spawner->missile->getComponent<enemies::Missilephysics>();
    auto& marker = *spawner->missile->getComponentInChildren<enemies::MissileIndicator>();
    EXPECT_FALSE(m.onscreen);
    EXPECT_TRUE(marker.spriterenderer->enabled);
    const Vec2 at = marker.position;
    const bool onTopOrBottom =
        std::abs(at.y - (pc.cameratopbound - spawner->indicatorbuffer)) < 1e-4f ||
        std::abs(at.y - (pc.camerabottombound + spawner->indicatorbuffer)) < 1e-4f;
    EXPECT_TRUE(onTopOrBottom) << at.x << ", " << at.y;

    world.frames(600);
    for (const LogLine& line : Log::lines()) {
        EXPECT_EQ(line.text.find("Missile"), std::string::npos) << line.text;
    }
}
