// Copy and paste without a window goes through the clipboard in memory; with SDL's video up it
// goes to the system clipboard and leaves the one in memory alone.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/device/Clipboard.h"

namespace platform {
namespace {

class ClipboardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setEcho(false);
        ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "these cases need SDL's video to be down";
    }
    void TearDown() override { Log::setEcho(true); }
};

TEST_F(ClipboardTest, TextReadsBackExactlyUntilReplaced) {
    const std::string cases[] = {
        "0.5,1,2.25,-3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29",
        "天空 lull\ttab\nline two\r\n",
        "",
        " leading and trailing blanks ",
    };
    for (const std::string& text : cases) {
        setClipboardText(text);
        EXPECT_EQ(clipboardText(), text);
    }
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(ClipboardTest, TextWithANulIsRefusedAndTheOldTextStays) {
    setClipboardText("kept");
    setClipboardText(std::string_view("cut\0short", 9));
    EXPECT_EQ(clipboardText(), "kept");
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "NUL"));
}

TEST_F(ClipboardTest, WithVideoUpTheSystemClipboardIsUsed) {
    setClipboardText("in memory");
    // The dummy driver needs no display, and its clipboard is SDL's own.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    const bool videoUp = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!videoUp) GTEST_SKIP() << "no SDL video driver: " << SDL_GetError();
    setClipboardText("on the system");
    char* system = SDL_GetClipboardText();
    const std::string systemText = system ? system : "(null)";
    SDL_free(system);
    EXPECT_EQ(systemText, "on the system");
    EXPECT_EQ(clipboardText(), "on the system");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);

    EXPECT_EQ(clipboardText(), "in memory");
}

}  // namespace
}  // namespace platform
