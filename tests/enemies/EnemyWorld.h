// A real engine for the enemies' tests: planes that stay where they are put,
// real missiles from the game's template, and fixed things to fly into.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "enemies/Missilephysics.h"
#include "platform/core/Scene.h"
#include "platform/physics/Shape.h"
#include "platform/render/Camera.h"
#include "player/Playercontroller.h"
#include "scenes/ExplosionTemplate.h"
#include "scenes/MissileTemplate.h"
#include "support/TestWorld.h"

namespace testing_support {

struct MissileFlight {
    float maxaccelleration = 5.0f;
    float terminalvelocity = 9.5f;
    float gravity = 0.0f;
};

inline bool finite(platform::Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

struct EnemyWorld {
    TestWorld world;

    explicit EnemyWorld(std::string sceneName = "Test") : world({}, std::move(sceneName)) {}

    platform::Scene& scene() { return world.scene(); }
    void frames(int count) { world.frames(count); }

    // Paused, so it neither steers nor touches the time scale, and without a
    // body, so nothing moves it; its screen is `halfHeight` units tall each way.
    player::Playercontroller& plane(const std::string& name, platform::Vec2 at,
                                    float halfHeight = 8.0f) {
        auto& camera = scene().createObject(name + " Camera").addComponent<platform::Camera>();
        camera.halfHeight = halfHeight;
        platform::GameObject& o = scene().createObject(name);
        o.transform().setPosition(at);
        o.addComponent<platform::Shape>(platform::ShapeDef::box({1.0f, 1.0f}), true);
        auto& pc = o.addComponent<player::Playercontroller>();
        pc.Maincamera = camera;
        pc.ispaused = true;
        pc.slowdownfactor = 0.5f;
        pc.skyLimit = 1.0e6f;
        return pc;
    }

    enemies::Missilephysics& missile(platform::Vec2 at, player::Playercontroller& target,
                                     MissileFlight flight = {}) {
        platform::GameObject& o = scene().instantiate(scenes::missileTemplate(), at);
        auto& m = *o.getComponent<enemies::Missilephysics>();
        m.player = target.gameObject();
        m.explosionprefab = scenes::explosionTemplate();
        m.indicatorbuffer = 0.5f;
        m.maxaccelleration = flight.maxaccelleration;
        m.terminalvelocity = flight.terminalvelocity;
        m.gravity = flight.gravity;
        return m;
    }

    // A fixed box with no body of its own.
    platform::GameObject& thing(const std::string& name, platform::Vec2 at,
                                platform::Vec2 size = {1.0f, 1.0f}, bool sensor = true) {
        platform::GameObject& o = scene().createObject(name);
        o.transform().setPosition(at);
        o.addComponent<platform::Shape>(platform::ShapeDef::box(size), sensor);
        return o;
    }

    // Objects of that name not marked for destruction.
    int alive(std::string_view name) {
        int n = 0;
        for (const auto& o : scene().objects()) {
            if (o->name == name && !o->destroyed()) ++n;
        }
        return n;
    }
};

}  // namespace testing_support
