/*
 * Checks how a fixed joystick turns pointer events or a held stick into an input of at most length
 * 1, and how its handle follows. StickWorld builds the rig, applies a test's settings and runs one
 * frame, so the joystick has started before the test body goes on. Tests then call the pointer
 * handlers directly with canvas coordinates, set a held stick and run a frame, or write the input
 * themselves to read it back snapped. Settings that start-up acts on, such as the sign of the dead
 * zone, have to go in through the configure callback.
 */
#include "platform/input/Joystick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/input/FixedJoystick.h"
#include "platform/input/JoystickRig.h"

using namespace platform;
using joystick_rig::down;
using joystick_rig::move;
using joystick_rig::up;
using testing_support::TestWorld;

namespace {

// One bound serves both inputs near 1 and positions in the hundreds: neighbouring floats around
// 200 are about 0.000015 apart, well inside it.
constexpr float kNear = 1e-4f;
// The rig's background: centred at (200, 200) with a radius of 100 units.
constexpr Vec2 kCentre{200.0f, 200.0f};

// Sine goes to x and cosine to y, the reverse of the usual polar form, so 0 degrees points up and
// angles grow clockwise. For example, 90 degrees gives (1, 0) and 120 degrees about (0.87, -0.5).
Vec2 atDegreesFromUp(float degrees, float length = 1.0f) {
    const float r = toRadians(degrees);
    return {std::sin(r) * length, std::cos(r) * length};
}

void expectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kNear) << what;
    EXPECT_NEAR(actual.y, expected.y, kNear) << what;
}

// A fixed joystick on the rig's canvas, started.
struct StickWorld {
    joystick_rig::Parts parts;
    FixedJoystick* stick = nullptr;
    // Declared last and so destroyed first: the plain pointers above do not own what they point to
    // and are of no use once the scene is gone.
    std::unique_ptr<TestWorld> world;

    // The configure callback runs after the rig is laid out but before the first frame, so it can
    // override the layout as well as the joystick's settings. An empty std::function throws when
    // called, hence the test before the call.
    explicit StickWorld(std::function<void(FixedJoystick&)> configure = {}, bool inCanvas = true) {
        world = std::make_unique<TestWorld>([&](Scene& scene) {
            stick = &joystick_rig::buildStick<FixedJoystick>(scene, parts, inCanvas);
            parts.area->anchorAt({0.0f, 0.0f});
            parts.area->anchoredPosition = kCentre;
            parts.area->sizeDelta = {200.0f, 200.0f};
            parts.background->stretch();
            if (configure) configure(*stick);
        });
        // Lets the joystick start, which centres the handle and takes the absolute values of the
        // dead zone and handle range.
        world->frames(1);
    }
};

// With both axes on, a snapped pair depends on the angle alone: lengths of 0.2 and 1 give the same
// kind of result. With a single axis only the sign counts, so -0.01 already reads as -1.
struct SnapCase {
    const char* what;
    AxisOptions axes;
    Vec2 input;
    float horizontal;
    float vertical;
};

TEST(JoystickSnapping, SnappedAxesFollowTheAngleFromStraightUp) {
    // The cases lie on both sides of each change: horizontal switches on between 10 and 30
    // degrees, vertical drops to 0 between 60 and 80, turns negative between 100 and 120, and
    // horizontal drops out again by 170.
    const SnapCase cases[] = {
        {"straight up", AxisOptions::Both, {0.0f, 1.0f}, 0.0f, 1.0f},
        {"10 degrees right of up", AxisOptions::Both, atDegreesFromUp(10.0f), 0.0f, 1.0f},
        {"30 degrees", AxisOptions::Both, atDegreesFromUp(30.0f, 0.4f), 1.0f, 1.0f},
        {"60 degrees", AxisOptions::Both, atDegreesFromUp(60.0f), 1.0f, 1.0f},
        {"80 degrees", AxisOptions::Both, atDegreesFromUp(80.0f, 0.2f), 1.0f, 0.0f},
        {"100 degrees", AxisOptions::Both, atDegreesFromUp(100.0f), 1.0f, 0.0f},
        {"120 degrees", AxisOptions::Both, atDegreesFromUp(120.0f), 1.0f, -1.0f},
        {"170 degrees", AxisOptions::Both, atDegreesFromUp(170.0f), 0.0f, -1.0f},
        {"45 degrees left", AxisOptions::Both, {-0.5f, 0.5f}, -1.0f, 1.0f},
        {"135 degrees left", AxisOptions::Both, {-0.5f, -0.5f}, -1.0f, -1.0f},
        {"straight left", AxisOptions::Both, {-0.3f, 0.0f}, -1.0f, 0.0f},
        {"centre", AxisOptions::Both, {0.0f, 0.0f}, 0.0f, 0.0f},
        {"horizontal only, a hair left", AxisOptions::Horizontal, {-0.01f, 0.0f}, -1.0f, 0.0f},
        {"vertical only, a hair up", AxisOptions::Vertical, {0.0f, 0.02f}, 0.0f, 1.0f},
        {"vertical only, down", AxisOptions::Vertical, {0.0f, -0.7f}, 0.0f, -1.0f},
        {"vertical only, centre", AxisOptions::Vertical, {0.0f, 0.0f}, 0.0f, 0.0f},
    };
    // One world serves the whole table, as the reads depend on the fields set in the loop and no
    // frame runs in between.
    StickWorld w;
    for (const SnapCase& c : cases) {
        w.stick->axisOptions = c.axes;
        w.stick->input = c.input;
        w.stick->snapX = w.stick->snapY = true;
        EXPECT_EQ(w.stick->horizontal(), c.horizontal) << c.what;
        EXPECT_EQ(w.stick->vertical(), c.vertical) << c.what;
        // Without snapping the raw input comes back bit for bit, so exact comparison is right
        // here.
        w.stick->snapX = w.stick->snapY = false;
        EXPECT_EQ(w.stick->horizontal(), c.input.x) << c.what;
        EXPECT_EQ(w.stick->vertical(), c.input.y) << c.what;
    }
}

TEST(JoystickSnapping, EachAxisSnapsOnItsOwn) {
    StickWorld w;
    // At 60 degrees and length 0.5 the input is about (0.43, 0.25). Neither part is near 1, so a
    // snapped axis cannot be confused with a raw one.
    w.stick->input = atDegreesFromUp(60.0f, 0.5f);
    w.stick->snapX = true;
    EXPECT_EQ(w.stick->horizontal(), 1.0f);
    EXPECT_FLOAT_EQ(w.stick->vertical(), w.stick->input.y);
    w.stick->snapX = false;
    w.stick->snapY = true;
    EXPECT_FLOAT_EQ(w.stick->horizontal(), w.stick->input.x);
    EXPECT_EQ(w.stick->vertical(), 1.0f);
}

struct DragCase {
    const char* what;
    AxisOptions axes;
    float deadZone;
    float handleRange;
    Vec2 pointer;
    Vec2 input;
    Vec2 handle;
};

TEST(JoystickDrag, InputIsTheOffsetOverTheRadiusAndTheHandleFollows) {
    // Worked through for "beyond the rim": the offset (300, 400) over the radius 100 is (3, 4), of
    // length 5, so it is cut to (0.6, 0.8). The handle sits at input times radius times handle
    // range, here (60, 80). Past the dead zone the input is not rescaled: 0.4 stays 0.4 with a
    // zone of 0.3. The unused axis is dropped before the zone is applied, so (0.2, 0.9) on the
    // horizontal axis is 0.2 and reads as zero.
    const DragCase cases[] = {
        {"half right", AxisOptions::Both, 0.0f, 1.0f, {250, 200}, {0.5f, 0}, {50, 0}},
        {"beyond the rim", AxisOptions::Both, 0.0f, 1.0f, {500, 600}, {0.6f, 0.8f}, {60, 80}},
        {"horizontal only", AxisOptions::Horizontal, 0.0f, 1.0f, {250, 260}, {0.5f, 0}, {50, 0}},
        {"vertical only", AxisOptions::Vertical, 0.0f, 1.0f, {250, 260}, {0, 0.6f}, {0, 60}},
        {"vertical only, long", AxisOptions::Vertical, 0.0f, 1.0f, {210, 50}, {0, -1}, {0, -100}},
        {"inside the dead zone", AxisOptions::Both, 0.3f, 1.0f, {220, 190}, {0, 0}, {0, 0}},
        {"past the dead zone", AxisOptions::Both, 0.3f, 1.0f, {240, 200}, {0.4f, 0}, {40, 0}},
        {"dead zone on the kept axis only",
         AxisOptions::Horizontal,
         0.3f,
         1.0f,
         {220, 290},
         {0, 0},
         {0, 0}},
        {"negative dead zone", AxisOptions::Both, -0.3f, 1.0f, {220, 200}, {0, 0}, {0, 0}},
        {"short handle", AxisOptions::Both, 0.0f, 0.5f, {300, 200}, {1, 0}, {50, 0}},
        {"negative handle range", AxisOptions::Both, 0.0f, -2.0f, {250, 200}, {0.5f, 0}, {100, 0}},
    };
    for (const DragCase& c : cases) {
        // Set before start-up, which is what makes the negative cases work: a dead zone of -0.3
        // acts as 0.3, and a handle range of -2 as 2, giving 0.5 x 100 x 2 = 100.
        StickWorld w([&](FixedJoystick& j) {
            j.axisOptions = c.axes;
            j.deadZone = c.deadZone;
            j.handleRange = c.handleRange;
        });
        // A press at the centre takes hold of the stick with zero input, so the result comes from
        // the drag alone.
        w.stick->onPointerDown(down(kCentre));
        w.stick->onPointerDrag(move(c.pointer));
        expectNear(w.stick->input, c.input, c.what);
        expectNear(w.parts.handle->anchoredPosition, c.handle, c.what);
        // The handle is centred in the background, so its drawn centre is the
        // background's centre plus its anchored position.
        expectNear(w.parts.handle->rect().centre() - kCentre, c.handle, c.what);
    }
}

TEST(JoystickDrag, ADownIsAlreadyADrag) {
    StickWorld w;
    w.stick->onPointerDown(down({200, 150}));
    expectNear(w.stick->input, {0, -0.5f}, "down");
    EXPECT_TRUE(w.stick->heldByFinger());
}

TEST(JoystickDrag, ReleaseZeroesTheInputAndCentresTheHandle) {
    StickWorld w;
    w.stick->onPointerDown(down({260, 280}));
    // Without a non-zero input first, the zero after the release would prove nothing. The press is
    // offset by (60, 80), which gives (0.6, 0.8).
    ASSERT_NE(w.stick->input, Vec2{});
    w.stick->onPointerUp(up({260, 280}), true);
    EXPECT_EQ(w.stick->input, Vec2{});
    EXPECT_EQ(w.parts.handle->anchoredPosition, Vec2{});
    EXPECT_FALSE(w.stick->heldByFinger());
}

TEST(JoystickDrag, OnlyTheFingerThatHoldsTheStickMovesOrReleasesIt) {
    StickWorld w;
    w.stick->onPointerDown(down({250, 200}, 1));
    // The press by finger 2 would give (-0.5, 0) and its drag (0, -1) if either were let through,
    // so the unchanged (0.5, 0) rules out both.
    w.stick->onPointerDown(down({150, 200}, 2));
    w.stick->onPointerDrag(move({200, 100}, 2));
    expectNear(w.stick->input, {0.5f, 0}, "second finger ignored");
    w.stick->onPointerUp(up({200, 100}, 2), true);
    EXPECT_TRUE(w.stick->heldByFinger());
    expectNear(w.stick->input, {0.5f, 0}, "second finger's up ignored");
    // The holder's release frees the stick. Finger 2 has to press again to take it, as its earlier
    // press was dropped and not queued.
    w.stick->onPointerUp(up({250, 200}, 1), true);
    w.stick->onPointerDown(down({200, 100}, 2));
    expectNear(w.stick->input, {0, -1}, "free again for any finger");
}

TEST(JoystickHeldStick, DrivesTheStickOnlyWhileNoFingerHoldsIt) {
    StickWorld w([](FixedJoystick& j) { j.deadZone = 0.1f; });
    Input& input = w.world->engine.input();
    // The held stick is only picked up when a frame runs, unlike pointer calls, which change the
    // input at once.
    input.setHeldStick(1, {0.6f, 0.0f});
    w.world->frames(1);
    expectNear(w.stick->input, {0.6f, 0}, "held");
    expectNear(w.parts.handle->anchoredPosition, {60, 0}, "handle shows the held stick");

    w.stick->onPointerDown(down({200, 300}));
    // Two frames pass with the held stick still set, to show that the per-frame update leaves a
    // finger's input alone.
    w.world->frames(2);
    expectNear(w.stick->input, {0, 1}, "finger wins");

    w.stick->onPointerUp(up({200, 300}), true);
    w.world->frames(1);
    expectNear(w.stick->input, {0.6f, 0}, "held again after the lift");

    input.setHeldStick(1, {0.05f, 0.0f});
    w.world->frames(1);
    expectNear(w.stick->input, {0, 0}, "dead zone applies to the held stick");
    input.setHeldStick(1, {3.0f, 4.0f});
    w.world->frames(1);
    expectNear(w.stick->input, {0.6f, 0.8f}, "held stick limited to length 1");
}

TEST(JoystickHeldStick, EachStickReadsItsOwnPlayerThroughItsAxisOptions) {
    StickWorld w([](FixedJoystick& j) {
        j.player = 2;
        j.axisOptions = AxisOptions::Vertical;
    });
    // Player 1 gets a different stick, so that reading the wrong player would show. Of player 2's
    // (0.5, -0.5) the vertical option keeps just the -0.5.
    w.world->engine.input().setHeldStick(1, {1.0f, 0.0f});
    w.world->engine.input().setHeldStick(2, {0.5f, -0.5f});
    w.world->frames(1);
    expectNear(w.stick->input, {0, -0.5f}, "player 2, vertical only");
}

TEST(JoystickHeldStick, AnUnknownPlayerIsReportedAndReadsNoHeldStick) {
    StickWorld w([](FixedJoystick& j) { j.player = 3; });
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "player 3 is not 1 or 2"));
    // Player 2 has a stick waiting, which shows that 3 is not clamped to the nearest valid player.
    w.world->engine.input().setHeldStick(2, {1.0f, 0.0f});
    w.world->frames(1);
    EXPECT_EQ(w.stick->input, Vec2{});
}

TEST(JoystickSetUp, StartCentresTheHandleAndFindsItsRectAndCanvas) {
    StickWorld w;
    EXPECT_EQ(w.stick->baseRect.get(), w.parts.area);
    ASSERT_TRUE(w.stick->canvas);
    EXPECT_EQ(&w.stick->canvas->gameObject(), w.parts.area->gameObject().parent());
    EXPECT_EQ(w.parts.handle->anchorMin, Vec2(0.5f, 0.5f));
    EXPECT_EQ(w.parts.handle->anchorMax, Vec2(0.5f, 0.5f));
    EXPECT_EQ(w.parts.handle->pivot, Vec2(0.5f, 0.5f));
    EXPECT_EQ(w.parts.handle->anchoredPosition, Vec2{});
    EXPECT_FALSE(Log::contains(LogLevel::Error, "canvas"));
}

TEST(JoystickSetUp, RestartClearsTheInputAndReappliesAbsoluteValues) {
    StickWorld w;
    w.stick->onPointerDown(down({250, 250}));
    // Changed after start-up, so the negative values stay until the restart below makes them
    // positive.
    w.stick->handleRange = -3.0f;
    w.stick->deadZone = -0.25f;
    w.parts.background->pivot = {0.0f, 0.0f};
    w.parts.handle->anchorAt({1.0f, 1.0f});
    w.parts.handle->pivot = {0.0f, 0.0f};

    // Clears the input but does not let go of the finger: the drag below works without a new
    // press.
    w.stick->joystickScriptRestart();
    EXPECT_EQ(w.stick->input, Vec2{});
    EXPECT_EQ(w.stick->handleRange, 3.0f);
    EXPECT_EQ(w.stick->deadZone, 0.25f);
    EXPECT_EQ(w.parts.background->pivot, Vec2(0.5f, 0.5f));
    EXPECT_EQ(w.parts.handle->anchorMin, Vec2(0.5f, 0.5f));
    EXPECT_EQ(w.parts.handle->anchorMax, Vec2(0.5f, 0.5f));
    EXPECT_EQ(w.parts.handle->pivot, Vec2(0.5f, 0.5f));
    EXPECT_EQ(w.parts.handle->anchoredPosition, Vec2{});

    // The finger is still down: the stick stays centred until it moves, even
    // with a held stick waiting.
    w.world->engine.input().setHeldStick(1, {1.0f, 0.0f});
    w.world->frames(2);
    EXPECT_EQ(w.stick->input, Vec2{});
    w.stick->onPointerDrag(move({200, 280}));
    expectNear(w.stick->input, {0, 0.8f}, "next drag");
}

TEST(JoystickSetUp, OutsideACanvasItSaysSoAndStillWorks) {
    StickWorld w({}, false);
    EXPECT_TRUE(Log::contains(LogLevel::Error, "The Joystick is not placed inside a canvas"));
    EXPECT_FALSE(w.stick->canvas);
    EXPECT_EQ(w.parts.handle->anchoredPosition, Vec2{});
    w.stick->onPointerDown(down({250, 200}));
    expectNear(w.stick->input, {0.5f, 0}, "without a canvas");
}

TEST(JoystickSetUp, MissingPartsAreReportedAndTheStickReadsZero) {
    StickWorld w([](FixedJoystick& j) {
        // Cleared before start-up, so the error is logged there. The press, drag and release that
        // follow must all cope with both references being empty.
        j.background.reset();
        j.handle.reset();
    });
    EXPECT_TRUE(Log::contains(LogLevel::Error, "needs both a background and a handle"));
    w.stick->onPointerDown(down({250, 250}));
    w.stick->onPointerDrag(move({300, 300}));
    EXPECT_EQ(w.stick->input, Vec2{});
    w.stick->onPointerUp(up({300, 300}), true);
}

TEST(JoystickSetUp, ABackgroundWithoutSizeIsReportedAndReadsZero) {
    StickWorld w;
    // On a stretched rectangle sizeDelta is added to the parent's size: 200 - 200 leaves a width
    // of 0 while the height stays 200. One missing dimension is enough for the warning, which
    // comes with the press.
    w.parts.background->sizeDelta = {-200.0f, 0.0f};
    w.stick->onPointerDown(down({250, 250}));
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "background has no size"));
    EXPECT_EQ(w.stick->input, Vec2{});
}

TEST(JoystickPointer, TakesPointersOverItsOwnRectWhileShownAndEnabled) {
    StickWorld w;
    EXPECT_EQ(w.stick->pointerArea(), w.parts.area);
    EXPECT_TRUE(w.stick->acceptsPointer());
    w.stick->enabled = false;
    EXPECT_FALSE(w.stick->acceptsPointer());
    w.stick->enabled = true;
    // Hides the canvas, not the stick itself: being inactive through a parent also stops it from
    // taking pointers.
    w.parts.area->gameObject().parent()->setActive(false);
    EXPECT_FALSE(w.stick->acceptsPointer());
}

}  // namespace
