/*
 * Checks Image as a plain pixel store and as a source of PNG files. The tests write through
 * setPixel, then read back through pixel, through the raw bytes, or through SDL_image from a saved
 * file, so each path is compared with another. Bad coordinates, sizes and paths are expected to
 * end in a log line and a harmless result. The log is shared between steps, so it is cleared
 * before a step whose lines are counted or searched again.
 */
#include "platform/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Many of these tests provoke warnings on purpose, so echoing is off while one runs and back on
// afterwards for whatever runs next.
class ImageTest : public ::testing::Test {
  protected:
    void SetUp() override { Log::setEcho(false); }
    void TearDown() override { Log::setEcho(true); }
};

TEST_F(ImageTest, PixelsAreRgbaBytesInRowsTopDown) {
    Image image(3, 2);
    EXPECT_EQ(image.pixel(2, 1), (Rgba8{0, 0, 0, 0}));
    image.setPixel(2, 1, {10, 20, 30, 40});
    // Steps down by pitch and across by 4 bytes a pixel, so pixel (2, 1) starts at pitch + 8.
    const std::uint8_t* p = image.data() + 1 * image.pitch() + 2 * 4;
    EXPECT_EQ(p[0], 10);
    EXPECT_EQ(p[1], 20);
    EXPECT_EQ(p[2], 30);
    EXPECT_EQ(p[3], 40);
    EXPECT_EQ(image.pixel(2, 1), (Rgba8{10, 20, 30, 40}));
}

TEST_F(ImageTest, AccessOutsideWarnsAndChangesNothing) {
    Image image(2, 2);
    image.setPixel(0, 0, {1, 2, 3, 4});
    // Each pair lies just one step past one border of the 2 x 2 image, where an off-by-one check
    // would fail.
    const int outside[][2] = {{-1, 0}, {0, -1}, {2, 0}, {0, 2}};
    for (const auto& xy : outside) {
        SCOPED_TRACE(std::to_string(xy[0]) + "," + std::to_string(xy[1]));
        Log::clear();
        EXPECT_EQ(image.pixel(xy[0], xy[1]), (Rgba8{}));
        image.setPixel(xy[0], xy[1], {9, 9, 9, 9});
        // One warning for the read and one for the write.
        EXPECT_EQ(Log::lines().size(), 2u);
    }
    EXPECT_EQ(image.pixel(0, 0), (Rgba8{1, 2, 3, 4}));
    for (int i = 1; i < 4; ++i) EXPECT_EQ(image.pixel(i % 2, i / 2), (Rgba8{}));
}

TEST_F(ImageTest, SizesOutOfRangeGiveAnEmptyImage) {
    // Only one side is bad in each pair, yet the whole image must come out empty: {4, -1} gives
    // width 0, not 4.
    const int sizes[][2] = {{0, 4}, {4, -1}, {Image::maxSide + 1, 1}};
    for (const auto& size : sizes) {
        Log::clear();
        const Image image(size[0], size[1]);
        EXPECT_TRUE(image.empty());
        EXPECT_EQ(image.width(), 0);
        EXPECT_TRUE(Log::contains(LogLevel::Warning, "Image: size"));
    }
}

TEST_F(ImageTest, SavedPngReadsBackTheSamePixels) {
    Image image(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y,
                           {static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 100),
                            7, static_cast<std::uint8_t>(255 - x * 40)});
    const std::string path = ::testing::TempDir() + "image_test_roundtrip.png";
    ASSERT_TRUE(image.savePng(path));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loader picks the surface format from the file. RGBA32 is in R, G, B, A byte order on
    // every platform, which the byte reads below rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    ASSERT_EQ(rgba->w, 5);
    ASSERT_EQ(rgba->h, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            const auto* p =
                static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
            EXPECT_EQ((Rgba8{p[0], p[1], p[2], p[3]}), image.pixel(x, y)) << x << "," << y;
        }
    }
    SDL_FreeSurface(rgba);
    std::remove(path.c_str());
}

TEST_F(ImageTest, SaveFailuresReturnFalseWithAnError) {
    EXPECT_FALSE(Image().savePng(::testing::TempDir() + "image_test_empty.png"));
    EXPECT_TRUE(Log::contains(LogLevel::Error, "empty image"));
    // Without this, the next check could be met by the line from the first failure.
    Log::clear();
    EXPECT_FALSE(Image(2, 2).savePng("/nonexistent-folder/image.png"));
    EXPECT_TRUE(Log::contains(LogLevel::Error, "cannot save"));
}

}  // namespace
}  // namespace platform
