// The real "Arcade" scene, run headless at 60 frames a second, with the
// player's plane and its interface at hand.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/PointerRouter.h"
#include "player/Playercontroller.h"
#include "scenes/ArcadeScene.h"
#include "support/TestWorld.h"

namespace testing_support {

struct Arcade {
    TestWorld world{scenes::buildArcadeScene, "Arcade"};
    platform::PointerRouter router;
    std::vector<platform::PointerEvent> pointers;
    std::vector<std::string> keys;

    Arcade() {
        world.engine.inputPhase = [this] {
            for (const auto& p : pointers) world.engine.input().pushPointer(p);
            pointers.clear();
            for (const auto& k : keys) world.engine.input().pressKey(k);
            keys.clear();
            router.routePointers(world.scene(), world.engine.input().pointerEvents());
        };
    }
    player::Playercontroller& pc() {
        return *world.scene().findComponent<player::Playercontroller>();
    }
    platform::GameObject& object(const char* name) {
        for (const auto& o : world.scene().objects()) {
            if (o->name == name) return *o;
        }
        throw std::logic_error(name);
    }
    // Holds player 1's stick as the keyboard or a script would.
    void stick(platform::Vec2 v) { world.engine.input().setHeldStick(1, v); }
    void stickAt(float degrees) {
        const float r = degrees / 57.29578f;
        stick({std::cos(r), std::sin(r)});
    }
    void frames(int n) { world.frames(n); }
};

}  // namespace testing_support
