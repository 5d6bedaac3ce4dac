// The window's event pump against events pushed into the system's queue (the
// tests run on the dummy video driver, so no display is needed): what reaches
// the frame's Input, what the window keeps for itself, typing, and where F12's
// screenshots go.
#include "platform/window/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/UiTestSupport.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;

// A window with the input and focus its pump writes to. Each test opens its own, so keys pressed
// in one are not seen in another.
struct OpenWindow {
    Window window;
    Input input;
    KeyboardFocus focus;

    OpenWindow() {
        // ASSERT macros return from the function, which a constructor does not allow, so a failed
        // opening is reported this way and construction goes on.
        if (!window.open("Test", kWidth, kHeight)) ADD_FAILURE() << window.error();
        // Whatever the system announced on opening is not part of a test.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    bool pump() { return window.pumpEvents(input, focus); }
    // For a test that has already focused a field through its own KeyboardFocus.
    bool pump(KeyboardFocus& other) { return window.pumpEvents(input, other); }
};

// SDL copies the event into its queue and returns 1 when it was added; 0 means an event filter
// dropped it. A failed ASSERT leaves this helper, not the test that called it.
void push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

SDL_Event keyDown(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = key;
    // Looked up from the key, so the two codes in the event agree under the current keyboard
    // layout.
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    return e;
}

SDL_Event typed(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event starts zeroed and the last byte is never written, so the text stays terminated
    // even when a longer string is cut.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

}  // namespace

// Space is sent only as a repeat, with no first press before it, so seeing it pressed would mean
// that repeats get through.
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

// The quit event is queued ahead of the key. The pump must read on past it for Escape to arrive,
// and still return false.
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
    // The pushed event carries no position, so the expected one comes from SDL's own mouse state,
    // read before the pump.
    int mx = 0, my = 0;
    SDL_GetMouseState(&mx, &my);
    ASSERT_TRUE(w.pump());
    ASSERT_EQ(w.input.scrollEvents().size(), 1u);
    const ScrollEvent& scroll = w.input.scrollEvents().front();
    EXPECT_EQ(scroll.delta, Vec2(0, -2));
    // 800 canvas units across the window's 320 pixels, y up from the bottom.
    const float unitsPerPixel = 800.0f / kWidth;
    EXPECT_FLOAT_EQ(scroll.position.x, mx * unitsPerPixel);
    // SDL counts rows from the top. One pixel is 800 / 320 = 2.5 units, so a mouse in row 0 is at
    // 180 * 2.5 = 450, the top of the canvas.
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
    // Text and keys share one pump and must be handled in queue order: "ab", then Backspace leaves
    // "a", then "c" gives "ac". Handling all the text before the keys would end with "ab".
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

// F12 saves into the user's pictures folder, whatever save file the run
// uses, and a second shot in the same second never replaces the first.
TEST(WindowScreenshots, GoToThePicturesFolderTheUserDirsNameWithoutReplacingEachOther) {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() /
        ("skylull-shots-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // The seed can be the same in two runs, and files left by an earlier one would upset the count
    // of two.
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home / "config");
    // $HOME is written as it stands, for the reader of the file to expand. The temporary stream
    // closes at the end of the statement, so the file is complete before the window opens.
    std::ofstream(home / "config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Shots\"\n";
    // Copies, because setenv may invalidate what getenv returned. An empty optional means the
    // variable was not set, which differs from set but empty.
    std::optional<std::string> savedHome, savedConfig;
    if (const char* old = ::getenv("HOME")) savedHome = old;
    if (const char* old = ::getenv("XDG_CONFIG_HOME")) savedConfig = old;
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    {
        OpenWindow w;
        for (int shot = 0; shot < 2; ++shot) {
            push(keyDown(SDLK_F12));
            w.pump();
            w.window.present();
        }
    }
    std::vector<std::filesystem::path> shots;
    // directory_iterator throws on a missing folder; with this check the count below fails
    // instead.
    if (std::filesystem::is_directory(home / "Shots")) {
        for (const auto& entry : std::filesystem::directory_iterator(home / "Shots")) {
            shots.push_back(entry.path());
        }
    }
    // Had the second shot reused the first one's name, one file would be left.
    ASSERT_EQ(shots.size(), 2u);
    for (const auto& shot : shots) {
        // rfind with position 0 can match only at the start, so this tests the prefix.
        EXPECT_EQ(shot.filename().string().rfind("skylull-", 0), 0u) << shot;
        EXPECT_EQ(shot.extension(), ".png");
        EXPECT_GT(std::filesystem::file_size(shot), 0u) << shot;
        EXPECT_TRUE(Log::contains(LogLevel::Info, "Screenshot saved to " + shot.string()));
    }
    // The environment belongs to the whole process, so later tests would otherwise look for their
    // home in the removed folder.
    for (const auto& [name, value] :
         {std::pair{"HOME", savedHome}, {"XDG_CONFIG_HOME", savedConfig}}) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    std::filesystem::remove_all(home);
}
