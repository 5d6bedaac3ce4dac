// Enemy planes from the game's template in a real engine, for the planes' and
// the plane spawner's tests: planes that only drift unless told otherwise.
#pragma once

#include <string>

#include "enemies/EnemyWorld.h"
#include "enemies/Planephysics.h"
#include "scenes/EnemyPlaneTemplate.h"
#include "scenes/ExplosionTemplate.h"

namespace testing_support {

struct PlaneWorld : EnemyWorld {
    using EnemyWorld::EnemyWorld;

    // A plane (red unless asked) with no pull and no gravity: it leaves at one unit per
    // second upward and keeps that, nose on `target`.
    enemies::Planephysics& enemy(platform::Vec2 at, player::Playercontroller& target,
                                 float health = 100.0f, float damage = 10.0f, bool red = true) {
        platform::GameObject& o =
            scene().instantiate(red ? scenes::redPlaneTemplate() : scenes::bluePlaneTemplate(), at);
        auto& p = *o.getComponent<enemies::Planephysics>();
        p.player = target.gameObject();
        p.explosionprefab = scenes::explosionTemplate();
        p.smallExplosionPrefab = scenes::smallExplosionTemplate();
        p.maxaccelleration = 0.0f;
        p.terminalvelocity = 10.0f;
        p.gravity = 0.0f;
        p.health = health;
        p.damage = damage;
        return p;
    }
};

}  // namespace testing_support
