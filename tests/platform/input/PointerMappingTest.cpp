/*
 * Checks the path from SDL mouse and touch events to pointer events in canvas units. Window
 * coordinates are first scaled to drawable pixels, then to a canvas 800 units wide with y pointing
 * up. PointerMapping keeps state between events: which buttons and fingers are down, their ids and
 * their last positions. The order of events in a test therefore matters, and the window size has
 * to be set before anything can go down.
 */
#include "platform/input/PointerMapping.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;
using Action = PointerEvent::Action;

namespace {

struct PointCase {
    const char* what;
    Vec2 pixel;
    Vec2 drawable;
    Vec2 canvas;
};

TEST(CanvasPoint, MapsDrawablePixelsToCanvasUnitsWithYUp) {
    // The width fixes the scale in both directions: on the portrait phone 800 / 1080 turns x = 540
    // into 400. The height is measured up from the bottom edge, so pixel row 1920 of 1920 is y =
    // 0. An empty area gives zero instead of a division by zero.
    const PointCase cases[] = {
        {"top-left", {0, 0}, {1280, 720}, {0, 450}},
        {"bottom-right", {1280, 720}, {1280, 720}, {800, 0}},
        {"middle", {640, 360}, {1280, 720}, {400, 225}},
        {"high-DPI drawable", {1280, 720}, {2560, 1440}, {400, 225}},
        {"portrait phone", {540, 1920}, {1080, 1920}, {400, 0}},
        {"empty area", {10, 10}, {0, 0}, {0, 0}},
    };
    for (const PointCase& c : cases) {
        const Vec2 p = canvasPoint(c.pixel, c.drawable);
        EXPECT_FLOAT_EQ(p.x, c.canvas.x) << c.what;
        EXPECT_FLOAT_EQ(p.y, c.canvas.y) << c.what;
    }
}

TEST(CanvasPoint, WindowCoordinatesScaleToDrawablePixelsOnHighDpi) {
    EXPECT_EQ(drawablePoint({640, 360}, {1280, 720}, {2560, 1440}), Vec2(1280, 720));
    EXPECT_EQ(drawablePoint({640, 360}, {1280, 720}, {1280, 720}), Vec2(640, 360));
    // With no window size there is no ratio to apply, so the point passes through unchanged.
    EXPECT_EQ(drawablePoint({640, 360}, {0, 0}, {1280, 720}), Vec2(640, 360));
}

SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union whose members begin with the type, so this writes the same field as the
    // line before.
    e.button.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives touch positions as fractions of the window from 0 to 1 with y down, so (0.25, 1) lands
// on canvas point (200, 0). The default device is any id other than SDL_MOUSE_TOUCHID.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A high-DPI window: 1280 x 720 window coordinates, 2560 x 1440 pixels.
struct Mapping {
    PointerMapping map;
    std::vector<PointerEvent> out;
    Mapping() { map.setWindowSize({1280, 720}, {2560, 1440}); }
    std::vector<PointerEvent> feed(const SDL_Event& e) {
        // Emptied first, so the result holds just what this one event produced.
        out.clear();
        map.handle(e, out);
        return out;
    }
};

void expectEvent(const std::vector<PointerEvent>& events, int id, Action action, Vec2 at,
                 const char* what) {
    // A fatal check leaves this helper before events[0] is read from an empty list, but the
    // calling test carries on.
    ASSERT_EQ(events.size(), 1u) << what;
    EXPECT_EQ(events[0].id, id) << what;
    EXPECT_EQ(events[0].action, action) << what;
    EXPECT_FLOAT_EQ(events[0].position.x, at.x) << what;
    EXPECT_FLOAT_EQ(events[0].position.y, at.y) << what;
}

TEST(PointerMapping, TheMouseIsPointerZeroWhileAButtonIsDown) {
    Mapping m;
    EXPECT_TRUE(m.feed(mouseMotion(10, 10)).empty()) << "hovering is no pointer";
    expectEvent(m.feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 360)), 0,
                Action::Down, {400, 225}, "press");
    expectEvent(m.feed(mouseMotion(1280, 0)), 0, Action::Move, {800, 450}, "drag");
    // The pointer lasts from the first button down to the last one up. The left button's release
    // below is silent because the right one is still held.
    EXPECT_TRUE(m.feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 0)).empty())
        << "a second button adds no pointer";
    EXPECT_TRUE(m.feed(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 0)).empty())
        << "still a button down";
    expectEvent(m.feed(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 720)), 0, Action::Up,
                {0, 0}, "last button up");
    EXPECT_TRUE(m.feed(mouseMotion(10, 10)).empty());
    EXPECT_TRUE(m.feed(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 0)).empty())
        << "an up without a down";
}

TEST(PointerMapping, MouseEventsMadeFromTouchesAndTouchesMadeFromTheMouseAreDropped) {
    Mapping m;
    EXPECT_TRUE(
        m.feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID)).empty());
    EXPECT_TRUE(m.feed(mouseMotion(8, 8, SDL_TOUCH_MOUSEID)).empty());
    EXPECT_TRUE(m.feed(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)).empty());
    // A real finger still counts.
    expectEvent(m.feed(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)), 1, Action::Down, {400, 225},
                "finger");
}

TEST(PointerMapping, FingersKeepTheirOwnIdUntilTheyLift) {
    Mapping m;
    expectEvent(m.feed(finger(SDL_FINGERDOWN, 900, 0.25f, 1.0f)), 1, Action::Down, {200, 0}, "A");
    expectEvent(m.feed(finger(SDL_FINGERDOWN, 901, 0.75f, 0.0f)), 2, Action::Down, {600, 450}, "B");
    // Fingers are told apart by device and finger id together, so 900 on device 8 is a new pointer
    // next to 900 on device 7.
    expectEvent(m.feed(finger(SDL_FINGERDOWN, 900, 0.5f, 0.5f, 8)), 3, Action::Down, {400, 225},
                "same finger id on another device");
    expectEvent(m.feed(finger(SDL_FINGERMOTION, 901, 1.0f, 0.5f)), 2, Action::Move, {800, 225},
                "B moves");
    expectEvent(m.feed(finger(SDL_FINGERUP, 900, 0.5f, 0.0f)), 1, Action::Up, {400, 450},
                "A lifts");
    // Ids 2 and 3 are still in use, so the new finger gets 1, the lowest free one.
    expectEvent(m.feed(finger(SDL_FINGERDOWN, 902, 0.0f, 0.0f)), 1, Action::Down, {0, 450},
                "a new finger takes the free id");
    expectEvent(m.feed(finger(SDL_FINGERMOTION, 901, 0.0f, 1.0f)), 2, Action::Move, {0, 0},
                "B kept its id");
    EXPECT_TRUE(m.feed(finger(SDL_FINGERMOTION, 555, 0.5f, 0.5f)).empty()) << "never went down";
    EXPECT_TRUE(m.feed(finger(SDL_FINGERUP, 555, 0.5f, 0.5f)).empty()) << "never went down";
}

TEST(PointerMapping, ReleaseAllLiftsEveryHeldPointerWhereItWas) {
    Mapping m;
    m.feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 360));
    m.feed(finger(SDL_FINGERDOWN, 3, 0.25f, 1.0f));
    std::vector<PointerEvent> out;
    m.map.releaseAll(out);
    // The mouse comes first, then the finger, each at its last known position, as there is no
    // event to take one from.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].id, 0);
    EXPECT_EQ(out[0].action, Action::Up);
    EXPECT_EQ(out[0].position, Vec2(400, 225));
    EXPECT_EQ(out[1].id, 1);
    EXPECT_EQ(out[1].action, Action::Up);
    EXPECT_EQ(out[1].position, Vec2(200, 0));
    out.clear();
    m.map.releaseAll(out);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(m.feed(mouseMotion(1, 1)).empty()) << "the mouse counts as released";
}

TEST(PointerMapping, WithoutAWindowSizeNothingGoesDown) {
    // Uses PointerMapping directly, because the Mapping helper sets a window size.
    PointerMapping map;
    std::vector<PointerEvent> out;
    map.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5), out);
    map.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
