/*
 * Checks drawing into an offscreen target, reading single pixels back and writing the picture as a
 * PNG. The first test loads the saved file again through SDL_image and compares it with the
 * colours drawn; the others expect false, null or zero results and logged errors. The fixture
 * gives a test its own temporary folder, named after the test, and removes it with its contents at
 * the end.
 */
#include "platform/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"

namespace platform {
namespace {

class ScreenshotTest : public testing::Test {
  protected:
    void SetUp() override {
        Log::setEcho(false);
        folder = std::filesystem::temp_directory_path() /
                 (std::string("skylull_") +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(ScreenshotTest, SavedPngHoldsWhatWasDrawn) {
    OffscreenTarget target(40, 30);
    ASSERT_TRUE(target.valid());
    SDL_Renderer* r = target.renderer();
    SDL_SetRenderDrawColor(r, 10, 20, 30, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawColor(r, 250, 128, 0, 255);
    // Covers columns 30-33 and rows 5-8. Being off centre, it exposes a flipped file: pixel (31,
    // 6) mirrored would be (8, 6) or (31, 23), both background.
    const SDL_Rect box{30, 5, 4, 4};
    SDL_RenderFillRect(r, &box);
    EXPECT_EQ(target.pixel(31, 6), (Rgba8{250, 128, 0, 255}));

    const auto file = folder / "shot.png";
    ASSERT_TRUE(target.savePng(file));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // RGBA32 keeps the bytes in the order R, G, B, A whatever the machine's endianness, so the
    // lambda below can read them by index.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 40);
    EXPECT_EQ(rgba->h, 30);
    auto at = [rgba](int x, int y) {
        // Rows are stepped by pitch, because a surface may pad them beyond width * 4 bytes.
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Rgba8{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(at(31, 6), (Rgba8{250, 128, 0, 255}));
    EXPECT_EQ(at(2, 20), (Rgba8{10, 20, 30, 255}));
    SDL_FreeSurface(rgba);
}

TEST_F(ScreenshotTest, FailuresAreLoggedAndReported) {
    OffscreenTarget target(8, 8);
    EXPECT_FALSE(target.savePng(folder / "no such folder" / "shot.png"));
    EXPECT_TRUE(Log::contains(LogLevel::Error, "cannot write"));
    EXPECT_FALSE(saveRendererPng(nullptr, folder / "shot.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / "shot.png"));
}

TEST_F(ScreenshotTest, BadSizeGivesATargetWithoutRenderer) {
    for (auto [w, h] : {std::pair{0, 10}, std::pair{10, -1}, std::pair{5000, 10}}) {
        OffscreenTarget target(w, h);
        EXPECT_FALSE(target.valid());
        EXPECT_EQ(target.renderer(), nullptr);
        EXPECT_EQ(target.pixel(0, 0), Rgba8{});
    }
    EXPECT_TRUE(Log::contains(LogLevel::Error, "outside 1.."));
}

}  // namespace
}  // namespace platform
