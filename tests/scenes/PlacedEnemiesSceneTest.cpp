// The placed enemies on "Arcade"'s real ground: the jeep drives after the
// player on its wheels, a launcher fires once the player comes near, and a
// blimp's guns take its bullet speed.
#include <gtest/gtest.h>

#include "enemies/MissileTurret.h"
#include "platform/core/Scene.h"
#include "player/ArcadeFixture.h"
#include "scenes/ArcadeTuning.h"
#include "scenes/PlacedEnemies.h"

using namespace platform;

namespace {

scenes::ForcesContext forcesOf(testing_support::Arcade& arcade) {
    return {&arcade.pc().gameObject(), arcade.world.scene().find("MissileSpawner"), nullptr};
}

}  // namespace

TEST(PlacedEnemies, TheJeepDrivesAfterThePlayerAlongTheGround) {
    testing_support::Arcade arcade;
    arcade.frames(1);
    auto& jeep = scenes::buildJeep(arcade.world.scene(), {-14.0f, scenes::arcade::kGroundTop},
                                   forcesOf(arcade));
    const float startX = jeep.gameObject().transform().position().x;
    // Hold the plane still above the ground at x = 0, the stick held so the
    // game runs at full speed.
    arcade.stick({1.0f, 0.0f});
    for (int i = 0; i < 120; ++i) {
        arcade.pc().playerrb->setPosition({0.0f, 0.0f});
        arcade.pc().playerrb->setVelocity({0.0f, 0.0f});
        arcade.frames(1);
    }
    const Vec2 now = jeep.gameObject().transform().position().xy();
    EXPECT_GT(now.x, startX + 2.0f);
    // On its wheels: neither sunk into the ground nor thrown up.
    EXPECT_GT(now.y, scenes::arcade::kGroundTop);
    EXPECT_LT(now.y, scenes::arcade::kGroundTop + 2.0f);
}

TEST(PlacedEnemies, ALauncherFiresWhenThePlayerComesNearAndABlimpArmsItsGuns) {
    testing_support::Arcade arcade;
    arcade.frames(1);
    const scenes::ForcesContext forces = forcesOf(arcade);
    auto& launcher = scenes::buildMissileTurret(arcade.world.scene(),
                                                {30.0f, scenes::arcade::kGroundTop}, forces);
    auto& blimp = scenes::buildBlimp(arcade.world.scene(), {-40.0f, 14.0f}, forces);
    arcade.frames(2);
    EXPECT_FALSE(launcher.missile);
    for (const auto& gun : blimp.machinegunturret) {
        EXPECT_FLOAT_EQ(gun->getComponent<enemies::MachineGunTurret>()->speed,
                        blimp.MachineGunBulletspeed);
    }
    arcade.pc().playerrb->setPosition({27.0f, -3.0f});
    arcade.frames(2);
    ASSERT_TRUE(launcher.missile);
    EXPECT_EQ(launcher.missile->parent(), forces.missileSpawner);
}
