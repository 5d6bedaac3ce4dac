// The floating sticks of the playable scenes: hidden until a finger lands
// where one player has the screen, always in view where two players share it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/input/FloatingJoystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "scenes/ArcadeScene.h"
#include "scenes/CreativeScene.h"
#include "scenes/LocalMultiplayerScene.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// One scene and what is expected of it: how many sticks it holds, and whether their rings are
// switched on while no finger is down.
struct SceneCase {
    const char* name;
    std::function<void(Scene&)> build;
    std::size_t sticks;
    bool shownAtRest;
};

// Gives the sticks in the order of the scene's object list. The pointers are borrowed from the
// scene, so they must not outlive the world that holds it.
std::vector<FloatingJoystick*> floatingSticks(Scene& scene) {
    std::vector<FloatingJoystick*> sticks;
    for (const auto& o : scene.objects()) {
        if (auto* stick = o->getComponent<FloatingJoystick>()) sticks.push_back(stick);
    }
    return sticks;
}

// Each event carries the same leading 7, so a down, its moves and its up read as one finger.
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
        // A frame runs first, so the rings are judged after the scene has started up and not as
        // the builder left them.
        world.frames(1);
        const auto sticks = floatingSticks(world.scene());
        // The count is asserted first, because the loop below would pass without checking a thing
        // if no stick were found.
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

// Three rects matter here: the background is the area that steers, its child "Ring" is what the
// player sees, and the handle is the knob.
TEST(PlayerSticks, TheStickIsDrawnSmallerThanTheAreaItSteersInAndReadsAsBefore) {
    testing_support::TestWorld world(scenes::buildArcadeScene, "Arcade");
    world.frames(1);
    FloatingJoystick& stick = *floatingSticks(world.scene()).front();
    const Vec2 touch{200.0f, 120.0f};
    stick.onPointerDown(pointer(PointerEvent::Action::Down, touch));
    const Rect steering = stick.background->rect();
    // Half the background's width is the push that reads as a full stick. If it were 100 units, a
    // finger 100 to the right of the touch would read 1 and one 50 to the right would read 0.5.
    const float reach = steering.size().x * 0.5f;
    // A push to the steering area's edge reads a full stick, half as far half.
    for (const float share : {1.0f, 0.5f}) {
        // Offsets are counted from the point of the first touch, as that is where a floating stick
        // takes its centre.
        stick.onPointerDrag(pointer(PointerEvent::Action::Move, touch + Vec2{reach * share, 0.0f}));
        EXPECT_NEAR(stick.horizontal(), share, 1e-5f);
    }
    GameObject& ring = *stick.background->gameObject().child("Ring");
    const float drawn = ring.getComponent<RectTransform>()->rect().size().x * 0.5f;
    EXPECT_LT(drawn, reach * 0.75f) << "drawn smaller than it steers";
    // At a full push the knob sits on the drawn ring's edge, not past it.
    stick.onPointerDrag(pointer(PointerEvent::Action::Move, touch + Vec2{reach, 0.0f}));
    // The knob is measured from the ring's own centre, so the result does not depend on where the
    // stick floated to. The finger is a whole reach away, yet the knob may travel only the drawn
    // radius.
    EXPECT_NEAR(
        stick.handle->rect().centre().x - ring.getComponent<RectTransform>()->rect().centre().x,
        drawn, 1e-3f);
}

TEST(PlayerSticks, TheStickMakesWayWhereItWouldCoverAPlane) {
    const SceneCase cases[] = {
        {"Arcade", scenes::buildArcadeScene, 1, false},
        {"Creative", scenes::buildCreativeScene, 1, false},
    };
    for (const SceneCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld world(c.build, c.name);
        world.frames(1);
        // Taking the front stick is enough, since each of these two scenes is expected to hold
        // exactly one.
        FloatingJoystick& stick = *floatingSticks(world.scene()).front();
        auto& ring = *stick.background->gameObject().child("Ring")->getComponent<UiImage>();
        // The camera follows the plane, so the plane is in the middle of the screen.
        const Vec2 plane = stick.baseRect->rect().centre();
        struct Touch {
            const char* where;
            Vec2 at;
            bool makesWay;
        };
        // Zero means not measured yet. The first touch sets the alpha that all later touches are
        // compared with, so the list below must start with one that is clear of the plane.
        float clearAlpha = 0.0f;
        // The distances from the plane are about 318, 22, 60 and 335 units. Ending far away again
        // shows that the ring regains its full alpha after having faded.
        for (const Touch& t : {Touch{"far from the plane", plane - Vec2{280.0f, 150.0f}, false},
                               Touch{"over the plane", plane + Vec2{10.0f, -20.0f}, true},
                               Touch{"beside the plane", plane - Vec2{60.0f, 0.0f}, true},
                               Touch{"far again", plane + Vec2{300.0f, -150.0f}, false}}) {
            SCOPED_TRACE(t.where);
            stick.onPointerDown(pointer(PointerEvent::Action::Down, t.at));
            // The alpha is read one frame after the touch, which gives the stick an update in
            // which to react to where it now stands.
            world.frames(1);
            if (clearAlpha == 0.0f) clearAlpha = ring.color.a;
            ASSERT_GT(clearAlpha, 0.0f);
            if (t.makesWay) {
                // The ring has to lose more than three quarters of its alpha: from 0.8 it would
                // have to fall below 0.2, but not to 0.
                EXPECT_LT(ring.color.a, clearAlpha * 0.25f);
                EXPECT_GT(ring.color.a, 0.0f) << "a trace stays to show where it is";
            } else {
                EXPECT_FLOAT_EQ(ring.color.a, clearAlpha);
            }
            stick.onPointerUp(pointer(PointerEvent::Action::Up, t.at), true);
        }
        EXPECT_LT(clearAlpha, 1.0f) << "lighter than solid";
    }
}
