// The floating sticks of the playable scenes: hidden until a finger lands
// where one player has the screen, always in view where two players share it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/input/FloatingJoystick.h"
#include "platform/ui/RectTransform.h"
#include "scenes/ArcadeScene.h"
#include "scenes/CreativeScene.h"
#include "scenes/LocalMultiplayerScene.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

struct SceneCase {
    const char* name;
    std::function<void(Scene&)> build;
    std::size_t sticks;
    bool shownAtRest;
};

std::vector<FloatingJoystick*> floatingSticks(Scene& scene) {
    std::vector<FloatingJoystick*> sticks;
    for (const auto& o : scene.objects()) {
        if (auto* stick = o->getComponent<FloatingJoystick>()) sticks.push_back(stick);
    }
    return sticks;
}

PointerEvent pointer(PointerEvent::Action action, Vec2 at) {
    return {7, action, at};
}

}  // namespace

TEST(PlayerSticks, EachSceneShowsItsSticksAtRestAsItsPlayersNeed) {
    const SceneCase cases[] = {
        {"Arcade", scenes::buildArcadeScene, 1, false},
        {"Creative", scenes::buildCreativeScene, 1, false},
        {"Local Multiplayer", scenes::buildLocalMultiplayerScene, 2, true},
    };
    for (const SceneCase& c : cases) {
        testing_support::TestWorld world(c.build, c.name);
        world.frames(1);
        const auto sticks = floatingSticks(world.scene());
        ASSERT_EQ(sticks.size(), c.sticks) << c.name;
        for (FloatingJoystick* stick : sticks) {
            ASSERT_TRUE(stick->background) << c.name;
            GameObject& ring = stick->background->gameObject();
            EXPECT_EQ(ring.activeSelf(), c.shownAtRest)
                << c.name << ": " << stick->gameObject().name;

            const Vec2 inside = stick->baseRect->rect().centre();
            stick->onPointerDown(pointer(PointerEvent::Action::Down, inside));
            EXPECT_TRUE(ring.activeSelf()) << c.name << ": while touched";
            stick->onPointerUp(pointer(PointerEvent::Action::Up, inside), true);
            EXPECT_EQ(ring.activeSelf(), c.shownAtRest) << c.name << ": after the lift";
        }
    }
}
