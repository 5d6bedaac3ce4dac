/*
 * Checks how gamepads become player sticks and menu keys, and how they share a frame with keyboard
 * and mouse. Virtual pads are attached through SDL, which queues events; a test passes these to
 * Gamepads or InputDevices, and that opens the pads. Axis and button changes need an open pad, so
 * attaching and delivering come before any stick movement. InputDevices then writes its combined
 * state into an Input, which the tests read. Other tests need no pad and use hand-made events or
 * call the static functions.
 */
#include "platform/input/Gamepads.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/input/InputDevices.h"
#include "platform/ui/FocusNavigator.h"

using namespace platform;

namespace {

constexpr Sint16 kFull = 32767;
// A Sint16 reaches one step further down than up, so the two full deflections differ in size. Both
// must come out with length 1.
constexpr Sint16 kFullUp = -32768;

struct ShapeCase {
    const char* what;
    Sint16 x, y;
    Vec2 stick;
};

TEST(GamepadStick, RadialDeadZoneRescaledWithYUp) {
    // SDL's y grows downwards and the stick's grows upwards, so y changes sign. The half-left row
    // fits a dead zone of 0.2: (0.5 - 0.2) / (1 - 0.2) = 0.375. An offset of 3000 on both axes has
    // a length of about 0.13 and falls inside it. The corner, about 1.41 long, is cut to 1,
    // leaving 0.707 on each axis.
    const ShapeCase cases[] = {
        {"centre", 0, 0, {0, 0}},
        {"resting a little off centre", 3000, -3000, {0, 0}},
        {"full right", kFull, 0, {1, 0}},
        {"full up", 0, kFullUp, {0, 1}},
        {"full down", 0, kFull, {0, -1}},
        {"half left grows from the dead zone's edge", -16384, 0, {-0.375f, 0}},
        {"square corner limited to length 1", kFull, kFull, {0.70710678f, -0.70710678f}},
    };
    for (const ShapeCase& c : cases) {
        const Vec2 v = Gamepads::shape(c.x, c.y);
        EXPECT_NEAR(v.x, c.stick.x, 1e-4f) << c.what;
        EXPECT_NEAR(v.y, c.stick.y, 1e-4f) << c.what;
    }
}

// Virtual pads through SDL's own game-controller layer, no hardware needed.
class VirtualPads : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skipping here also keeps the test body from running on a machine without controller
        // support.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << SDL_GetError();
        // Discards events already queued, such as those for real pads, so a test starts with an
        // empty queue.
        drain();
    }
    void TearDown() override {
        for (const SDL_JoystickID id : attached_) detach(id);
        drain();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    // Returns the instance id rather than the device index, because indices shift when another
    // device goes and the id stays.
    SDL_JoystickID attach() {
        const int index =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        EXPECT_GE(index, 0) << SDL_GetError();
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        attached_.push_back(id);
        return id;
    }
    // Looks up the device's present index, or -1 if it is gone. Ask again after each change
    // instead of keeping the result.
    static int indexOf(SDL_JoystickID id) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id) return i;
        }
        return -1;
    }
    void detach(SDL_JoystickID id) {
        SDL_JoystickDetachVirtual(indexOf(id));
        // Forgotten here so that TearDown does not detach it a second time.
        std::erase(attached_, id);
    }
    void leftStick(SDL_JoystickID id, Sint16 x, Sint16 y) {
        // SDL finds a joystick by id only once it is open, so the attach event must have been
        // delivered before this.
        SDL_Joystick* j = SDL_JoystickFromInstanceID(id);
        ASSERT_NE(j, nullptr);
        SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, x);
        SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTY, y);
        // Makes SDL take over the new axis values without waiting for the event loop.
        SDL_GameControllerUpdate();
    }
    // A template so that the same loop can feed either Gamepads or InputDevices.
    template <typename Sink>
    void deliver(Sink& sink) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) sink.handle(e);
    }
    static void drain() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    }

    std::vector<SDL_JoystickID> attached_;
};

TEST_F(VirtualPads, PadsAreOpenedInOrderAndKeepTheirPlayerWhenAnotherGoes) {
    Gamepads pads;
    ASSERT_TRUE(pads.start());
    const SDL_JoystickID first = attach();
    const SDL_JoystickID second = attach();
    deliver(pads);
    ASSERT_EQ(pads.count(), 2);

    leftStick(first, 0, kFullUp);
    leftStick(second, kFull, 0);
    EXPECT_EQ(pads.stick(1), Vec2(0, 1));
    EXPECT_EQ(pads.stick(2), Vec2(1, 0));

    detach(first);
    deliver(pads);
    EXPECT_EQ(pads.count(), 1);
    // The remaining pad does not move up: places belong to players, and player 1's stays empty at
    // zero until a new pad fills it.
    EXPECT_EQ(pads.stick(1), Vec2(0, 0)) << "player 1 has no pad now";
    EXPECT_EQ(pads.stick(2), Vec2(1, 0)) << "player 2 keeps its pad";

    const SDL_JoystickID third = attach();
    deliver(pads);
    leftStick(third, -kFull, 0);
    EXPECT_EQ(pads.stick(1), Vec2(-1, 0)) << "a new pad takes the free place";
}

TEST_F(VirtualPads, APadAnnouncedTwiceIsOpenedOnce) {
    Gamepads pads;
    ASSERT_TRUE(pads.start());
    const SDL_JoystickID pad = attach();
    deliver(pads);
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    // For an added device SDL puts the device index in this field, not the instance id, hence the
    // lookup.
    added.cdevice.which = indexOf(pad);
    pads.handle(added);
    EXPECT_EQ(pads.count(), 1);
}

TEST_F(VirtualPads, AnUnknownDeviceIsReportedAndOpensNothing) {
    Gamepads pads;
    ASSERT_TRUE(pads.start());
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    // No device has this index, so opening it fails; the warning repeats the number.
    added.cdevice.which = 42;
    pads.handle(added);
    EXPECT_EQ(pads.count(), 0);
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "Cannot open gamepad 42"));
}

TEST_F(VirtualPads, HeldSticksTakeThePadWhenItIsOffCentreElseTheKeyboard) {
    InputDevices devices;
    devices.start();
    const SDL_JoystickID pad = attach();
    deliver(devices);
    ASSERT_EQ(devices.gamepads().count(), 1);

    // Indexed by scancode, with nonzero meaning held. Left steers player 1 to the left and L
    // steers player 2 to the right.
    std::array<Uint8, SDL_NUM_SCANCODES> keys{};
    keys[SDL_SCANCODE_LEFT] = 1;
    keys[SDL_SCANCODE_L] = 1;
    Input input;
    devices.writeFrame(input, keys);
    EXPECT_EQ(input.heldStick(1), Vec2(-1, 0)) << "pad centred: keyboard";
    EXPECT_EQ(input.heldStick(2), Vec2(1, 0)) << "no second pad: keyboard";

    leftStick(pad, 0, kFull);
    devices.writeFrame(input, keys);
    // The pad replaces the keyboard instead of adding to it: Left is still held, yet x is 0.
    // Player 2 has no pad and keeps the keyboard's value.
    EXPECT_EQ(input.heldStick(1), Vec2(0, -1)) << "pad off centre wins";
    EXPECT_EQ(input.heldStick(2), Vec2(1, 0));
}

// The pad's buttons reach the frame under the names the menus listen for, so
// a pad alone works every menu.
TEST_F(VirtualPads, TheDpadAAndBReachTheFrameAsTheMenusKeys) {
    InputDevices devices;
    devices.start();
    const SDL_JoystickID pad = attach();
    deliver(devices);
    ASSERT_EQ(devices.gamepads().count(), 1);
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(pad);
    ASSERT_NE(joystick, nullptr);
    struct Case {
        SDL_GameControllerButton button;
        std::string_view key;
    };
    // The pad's press key among a panel's press keys (see FocusScope).
    constexpr std::string_view kPadPress = "Pad 1 A";
    // The names come from the navigator's own lists, so a pad key renamed on one side alone makes
    // this fail.
    for (const Case& c : {Case{SDL_CONTROLLER_BUTTON_DPAD_UP, FocusNavigator::kUpKeys[1]},
                          Case{SDL_CONTROLLER_BUTTON_DPAD_DOWN, FocusNavigator::kDownKeys[1]},
                          Case{SDL_CONTROLLER_BUTTON_DPAD_LEFT, FocusNavigator::kLeftKeys[1]},
                          Case{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, FocusNavigator::kRightKeys[1]},
                          Case{SDL_CONTROLLER_BUTTON_B, FocusNavigator::kBackKeys[1]},
                          Case{SDL_CONTROLLER_BUTTON_A, kPadPress}}) {
        SDL_JoystickSetVirtualButton(joystick, c.button, 1);
        SDL_GameControllerUpdate();
        deliver(devices);
        Input input;
        // The keyboard is empty and the Input is new for each button, so the key can only come
        // from this pad press.
        devices.writeFrame(input, std::array<Uint8, SDL_NUM_SCANCODES>{});
        EXPECT_TRUE(input.keyPressed(c.key)) << c.key;
        // Released and delivered before the next case, so one button is down at a time.
        SDL_JoystickSetVirtualButton(joystick, c.button, 0);
        SDL_GameControllerUpdate();
        deliver(devices);
    }
}

TEST(InputDevices, PushesTheFramesPointersOnceAndLiftsThemWhenTheFocusGoes) {
    InputDevices devices;
    devices.setWindowSize({1280, 720}, {1280, 720});
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 640;
    press.button.y = 360;
    devices.handle(press);

    Input input;
    const std::array<Uint8, SDL_NUM_SCANCODES> keys{};
    devices.writeFrame(input, keys);
    ASSERT_EQ(input.pointerEvents().size(), 1u);
    EXPECT_EQ(input.pointerEvents()[0].action, PointerEvent::Action::Down);
    // The window is mapped to an 800 by 450 canvas: 640 * 800 / 1280 = 400 and 360 * 450 / 720 =
    // 225.
    EXPECT_EQ(input.pointerEvents()[0].position, Vec2(400, 225));
    input.endFrame();

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // The mouse button is still down and no release event follows, so the loss of focus itself
    // must produce the lift in the next frame.
    devices.handle(focus);
    devices.writeFrame(input, keys);
    ASSERT_EQ(input.pointerEvents().size(), 1u);
    EXPECT_EQ(input.pointerEvents()[0].action, PointerEvent::Action::Up);
    EXPECT_EQ(input.pointerEvents()[0].id, 0);
}

}  // namespace

TEST(Gamepads, OnlyAButtonOfAnOpenPadBecomesAKey) {
    Gamepads pads;
    SDL_Event press{};
    press.type = SDL_CONTROLLERBUTTONDOWN;
    press.cbutton.which = 42;  // no pad of ours
    press.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    // Nothing was opened, so no id can match and the key name is empty.
    EXPECT_EQ(pads.buttonKey(press), "");
    SDL_Event other{};
    other.type = SDL_KEYDOWN;
    EXPECT_EQ(pads.buttonKey(other), "");
    // The name is made of the player number and the button's name, the same form as the "Pad 1 A"
    // used above.
    EXPECT_EQ(Gamepads::buttonKey(2, "Start"), "Pad 2 Start");
}
