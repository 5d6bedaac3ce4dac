// The plane spawner as the scenes build it: the ceiling above the sky limit
// that follows the player sideways, and real planes from the first frames.
#include <gtest/gtest.h>

#include "enemies/PlaneWorld.h"
#include "platform/physics/Shape.h"
#include "scenes/ArcadeTuning.h"
#include "scenes/PlaneSpawner.h"

using namespace platform;
using testing_support::PlaneWorld;

TEST(PlaneSpawner, BuildsASpawnerAndACeilingAboveTheSkyLimitThatFollowsThePlayer) {
    PlaneWorld w;
    auto& target = w.plane("Player", {0.0f, 0.0f});
    enemies::Planecontrol& spawner = scenes::buildPlaneSpawner(w.scene(), target);
    w.frames(2);
    EXPECT_EQ(spawner.gameObject().children().size(), 1u);
    GameObject* space = w.scene().findWithTag("space");
    ASSERT_NE(space, nullptr);
    const auto* shape = space->getComponent<Shape>();
    ASSERT_NE(shape, nullptr);
    EXPECT_FALSE(shape->isSensor());
    const float bottom = space->transform().position().y - shape->geometry().size.y / 2.0f;
    EXPECT_GT(bottom, scenes::arcade::kSkyLimit);

    target.gameObject().transform().setPosition(Vec2{50.0f, 0.0f});
    w.frames(1);
    EXPECT_FLOAT_EQ(space->transform().position().x, 50.0f);
}
