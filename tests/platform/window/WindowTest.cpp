// The window's event pump against events pushed into the system's queue (the
// tests run on the dummy video driver, so no display is needed): what reaches
// the frame's Input, what the window keeps for itself, and typing.
#include "platform/window/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/UiTestSupport.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;

struct OpenWindow {
    Window window;
    Input input;
    KeyboardFocus focus;

    OpenWindow() {
        if (!window.open("Test", kWidth, kHeight)) ADD_FAILURE() << window.error();
        // Whatever the system announced on opening is not part of a test.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    bool pump() { return window.pumpEvents(input, focus); }
    bool pump(KeyboardFocus& other) { return window.pumpEvents(input, other); }
};

void push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

SDL_Event keyDown(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    return e;
}

SDL_Event typed(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

}  // namespace

TEST(WindowEvents, KeysReachInputByNameButNotRepeatsOrTheWindowsOwnKeys) {
    OpenWindow w;
    push(keyDown(SDLK_ESCAPE));
    push(keyDown(SDLK_F3));
    push(keyDown(SDLK_SPACE, true));
    push(keyDown(SDLK_F12));
    EXPECT_TRUE(w.pump());
    EXPECT_TRUE(w.input.keyPressed("Escape"));
    EXPECT_TRUE(w.input.keyPressed("F3"));
    EXPECT_FALSE(w.input.keyPressed("Space"));
    EXPECT_FALSE(w.input.keyPressed("F12"));
    EXPECT_EQ(w.window.pixelSize().width, kWidth);
    EXPECT_EQ(w.window.pixelSize().height, kHeight);
}

TEST(WindowEvents, ClosingTheWindowEndsTheRunAfterTheLastEventsAreRead) {
    OpenWindow w;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    push(keyDown(SDLK_ESCAPE));
    EXPECT_FALSE(w.pump());
    EXPECT_TRUE(w.input.keyPressed("Escape"));
}

TEST(WindowEvents, TheWheelBecomesAScrollAtTheMouseInCanvasUnits) {
    OpenWindow w;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.x = 0;
    wheel.wheel.y = -2;
    push(wheel);
    int mx = 0, my = 0;
    SDL_GetMouseState(&mx, &my);
    ASSERT_TRUE(w.pump());
    ASSERT_EQ(w.input.scrollEvents().size(), 1u);
    const ScrollEvent& scroll = w.input.scrollEvents().front();
    EXPECT_EQ(scroll.delta, Vec2(0, -2));
    // 800 canvas units across the window's 320 pixels, y up from the bottom.
    const float unitsPerPixel = 800.0f / kWidth;
    EXPECT_FLOAT_EQ(scroll.position.x, mx * unitsPerPixel);
    EXPECT_FLOAT_EQ(scroll.position.y, (kHeight - my) * unitsPerPixel);
}

TEST(WindowEvents, TypingGoesToTheFocusedFieldAndItsKeysStillReachInput) {
    testing_support::TestWorld world;
    GameObject& canvas = ui_test::makeCanvas(world.scene());
    auto& field = ui_test::makeWidget(world.scene(), "field", canvas, {100, 300}, {200, 40})
                      .addComponent<InputField>();
    std::string ended;
    field.onEndEdit.add([&](const std::string& t) { ended = t; });
    KeyboardFocus focus;
    focus.focus(field);

    OpenWindow w;
    push(typed("ab"));
    push(keyDown(SDLK_BACKSPACE));
    push(typed("c"));
    push(keyDown(SDLK_RETURN));
    ASSERT_TRUE(w.pump(focus));
    EXPECT_EQ(ended, "ac");
    EXPECT_FALSE(focus.wantsTextInput());
    EXPECT_TRUE(w.input.keyPressed("Backspace"));
    EXPECT_TRUE(w.input.keyPressed("Return"));
}
