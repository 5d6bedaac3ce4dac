/*
 * Drives a floating joystick with made-up pointer events and checks where its background goes,
 * when it is visible and what input it reports. A small world builds the stick with a chosen
 * resting setting and runs one frame; the tests then call the pointer handlers directly, in the
 * order down, drag, up. The visibility tests also call the reset used when a game continues.
 * Positions are canvas units, and the background's size sets how far a drag has to go for full
 * input.
 */
#include "platform/input/FloatingJoystick.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/input/JoystickRig.h"

using namespace platform;
using joystick_rig::down;
using joystick_rig::move;
using joystick_rig::up;
using testing_support::TestWorld;

namespace {

// A floating joystick whose touch area is the lower half of the canvas
// (0..800 x 0..225), its background (160 units) anchored at the area's
// lower-left corner, resting as `atRest` says.
struct FloatingWorld {
    joystick_rig::Parts parts;
    FloatingJoystick* stick = nullptr;
    // Declared last, so it is destroyed first, while parts and stick still exist.
    std::unique_ptr<TestWorld> world;

    // The layout and the built visibility are set inside the callback, before the first frame, so
    // the stick starts up with them in place.
    explicit FloatingWorld(FloatingJoystick::BackgroundAtRest atRest, bool backgroundShown = true) {
        world = std::make_unique<TestWorld>([&](Scene& scene) {
            stick = &joystick_rig::buildStick<FloatingJoystick>(scene, parts);
            stick->backgroundAtRest = atRest;
            parts.area->anchorMin = {0.0f, 0.0f};
            parts.area->anchorMax = {1.0f, 0.5f};
            parts.area->pivot = {0.0f, 0.0f};
            parts.area->sizeDelta = {0.0f, 0.0f};
            parts.background->anchorAt({0.0f, 0.0f});
            parts.background->sizeDelta = {160.0f, 160.0f};
            parts.background->gameObject().setActive(backgroundShown);
        });
        world->frames(1);
    }
    // Reads the background's own active flag, whatever its parents are set to.
    bool shown() const { return parts.background->gameObject().activeSelf(); }
};

using AtRest = FloatingJoystick::BackgroundAtRest;

// builtShown is the starting state; the last two fields are what the resting setting should make
// of it.
struct VisibilityCase {
    AtRest atRest;
    const char* name;
    bool builtShown;
    bool afterCreation;
    bool afterLift;
};

TEST(FloatingJoystickVisibility, FollowsTheRestingSettingOnCreationAfterLiftAndOnContinue) {
    // AsBuilt leaves visibility alone at creation and at the lift. Built hidden, it stays hidden
    // until the touch shows it, and then remains shown after the lift, hence false, false, true.
    const VisibilityCase cases[] = {
        {AtRest::Hidden, "hidden", true, false, false},
        {AtRest::Shown, "shown", false, true, true},
        {AtRest::AsBuilt, "as built", false, false, true},
        {AtRest::AsBuilt, "as built", true, true, true},
    };
    for (const VisibilityCase& c : cases) {
        const std::string what = std::string(c.name) + (c.builtShown ? ", built shown" : "");
        FloatingWorld w(c.atRest, c.builtShown);
        EXPECT_EQ(w.shown(), c.afterCreation) << what << ": on creation";

        w.stick->onPointerDown(down({300, 100}));
        EXPECT_TRUE(w.shown()) << what << ": while touched";
        w.stick->onPointerUp(up({300, 100}), true);
        EXPECT_EQ(w.shown(), c.afterLift) << what << ": after the lift";

        // Continuing puts the resting visibility back whatever it was.
        w.parts.background->gameObject().setActive(!c.afterCreation);
        w.stick->continueGameJoystickReset();
        // The flag was just flipped, so Hidden and Shown must undo the flip. AsBuilt has no state
        // to return to and keeps it: built shown and then switched off, it stays off.
        const bool expected = c.atRest == AtRest::AsBuilt ? !c.afterCreation : c.afterCreation;
        EXPECT_EQ(w.shown(), expected) << what << ": after continueGameJoystickReset";
    }
}

TEST(FloatingJoystickVisibility, ContinueResetAlsoClearsTheStick) {
    FloatingWorld w(AtRest::Hidden);
    w.stick->onPointerDown(down({300, 100}));
    w.stick->onPointerDrag(move({380, 100}));
    // Confirms the drag moved the stick, otherwise the zero checks after the reset would prove
    // nothing.
    ASSERT_NE(w.stick->input, Vec2{});
    w.stick->handleRange = -2.0f;
    w.stick->continueGameJoystickReset();
    EXPECT_EQ(w.stick->input, Vec2{});
    EXPECT_EQ(w.parts.handle->anchoredPosition, Vec2{});
    // The reset also turns a negative range positive, here -2 into 2.
    EXPECT_EQ(w.stick->handleRange, 2.0f);
    EXPECT_FALSE(w.shown());
}

TEST(FloatingJoystickTouch, TheBackgroundJumpsToTheTouchPoint) {
    FloatingWorld w(AtRest::Hidden);
    w.stick->onPointerDown(down({520, 100}));
    // The side detector reads this x against 400.
    EXPECT_EQ(w.parts.background->anchoredPosition, Vec2(520, 100));
    // With the anchor at the area's lower-left corner, which is the canvas origin, the anchored
    // position and the centre on the canvas are the same point.
    EXPECT_EQ(w.parts.background->rect().centre(), Vec2(520, 100));
    EXPECT_EQ(w.stick->input, Vec2{});

    w.stick->onPointerDrag(move({560, 100}));
    // Half of the 160-unit background is 80, so a drag of 40 to the right gives 40 / 80 = 0.5 and
    // moves the handle by 40.
    EXPECT_FLOAT_EQ(w.stick->input.x, 0.5f);
    EXPECT_FLOAT_EQ(w.stick->input.y, 0.0f);
    EXPECT_EQ(w.parts.handle->anchoredPosition, Vec2(40, 0));

    w.stick->onPointerUp(up({560, 100}), true);
    EXPECT_EQ(w.stick->input, Vec2{});
    EXPECT_EQ(w.parts.handle->anchoredPosition, Vec2{});
}

TEST(FloatingJoystickTouch, AnotherFingerDoesNotMoveAHeldStick) {
    FloatingWorld w(AtRest::Shown);
    w.stick->onPointerDown(down({100, 100}, 1));
    w.stick->onPointerDown(down({600, 50}, 2));
    EXPECT_EQ(w.parts.background->anchoredPosition, Vec2(100, 100));
    // Finger 1 still holds the stick, so the lift of finger 2 must not release it.
    w.stick->onPointerUp(up({600, 50}, 2), true);
    EXPECT_TRUE(w.stick->heldByFinger());
}

TEST(FloatingJoystickTouch, TheBackgroundCentresOnTheTouchWhereverItIsAnchored) {
    FloatingWorld w(AtRest::Hidden);
    w.parts.area->anchoredPosition = {100.0f, 20.0f};
    w.parts.background->anchorMin = {0.25f, 0.0f};
    w.parts.background->anchorMax = {0.75f, 1.0f};
    // The anchors span half of the 800-unit area, 400, and -240 brings the width to 160. With the
    // area shifted as well, the anchored position no longer equals the touch point, so the test
    // compares the centre of the placed rectangle.
    w.parts.background->sizeDelta = {-240.0f, 0.0f};
    w.stick->onPointerDown(down({450, 150}));
    const Rect placed = w.parts.background->rect();
    EXPECT_FLOAT_EQ(placed.centre().x, 450.0f);
    EXPECT_FLOAT_EQ(placed.centre().y, 150.0f);
    EXPECT_EQ(w.stick->input, Vec2{});
}

}  // namespace
