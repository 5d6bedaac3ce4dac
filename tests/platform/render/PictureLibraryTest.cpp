#include "platform/render/PictureLibrary.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/PictureTextures.h"
#include "platform/render/Screenshot.h"

namespace platform {
namespace {

// Counts instead of just searching, because the tests need to tell one warning from several.
int warningsAbout(const std::string& fragment) {
    int count = 0;
    for (const LogLine& line : Log::lines()) {
        if (line.level == LogLevel::Warning && line.text.find(fragment) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

class PictureLibraryTest : public testing::Test {
  protected:
    void SetUp() override { Log::setEcho(false); }
    // Must stay above textures, which is built from it and, by reverse order, is destroyed first.
    PictureLibrary library;
    PictureTextures textures{library};
};

TEST_F(PictureLibraryTest, MakesEachPictureOnceOnFirstUse) {
    int made = 0;
    // Registering only stores the function: the count is still 0 afterwards. Asking for the aspect
    // is the first use and makes the 8 x 4 image, hence 2.0.
    library.add("counted", [&made] {
        ++made;
        return Image(8, 4);
    });
    EXPECT_EQ(made, 0);
    EXPECT_FLOAT_EQ(library.aspect("counted"), 2.0f);
    ASSERT_NE(library.image("counted"), nullptr);
    EXPECT_EQ(made, 1);

    OffscreenTarget target(16, 16);
    SDL_Texture* texture = textures.texture(target.renderer(), "counted");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(textures.texture(target.renderer(), "counted"), texture);
    EXPECT_EQ(made, 1);
    // The target dies at the end of this body, before the fixture's members. SDL destroys a
    // renderer's textures with it, so they are let go first.
    textures.releaseTextures(target.renderer());
}

TEST_F(PictureLibraryTest, EachRendererHasItsOwnTexturesAndReleasesOnlyThose) {
    library.add("shared", [] { return Image(4, 4); });
    OffscreenTarget first(16, 16);
    OffscreenTarget second(16, 16);
    SDL_Texture* onFirst = textures.texture(first.renderer(), "shared");
    SDL_Texture* onSecond = textures.texture(second.renderer(), "shared");
    ASSERT_NE(onFirst, nullptr);
    ASSERT_NE(onSecond, nullptr);

    textures.releaseTextures(first.renderer());
    EXPECT_EQ(textures.texture(second.renderer(), "shared"), onSecond);
    // Remade, not the destroyed one handed out again.
    SDL_Texture* remade = textures.texture(first.renderer(), "shared");
    ASSERT_NE(remade, nullptr);
    int width = 0;
    // A pointer that is not null could still be stale, so SDL is asked about it: success and a
    // width of 4 show a live texture.
    EXPECT_EQ(SDL_QueryTexture(remade, nullptr, nullptr, &width, nullptr), 0) << SDL_GetError();
    EXPECT_EQ(width, 4);
    textures.releaseTextures();
}

TEST_F(PictureLibraryTest, AReleasedPictureKeepsItsSizeAndIsMadeAgainTheSameWhenAsked) {
    int made = 0;
    library.add("released", [&made] {
        ++made;
        Image image(6, 3);
        image.data()[0] = static_cast<std::uint8_t>(200);
        return image;
    });
    library.add("empty", [] { return Image(); });
    const Image* first = library.image("released");
    ASSERT_NE(first, nullptr);
    const Image kept = *first;

    library.release("released");
    library.release("empty");
    library.release("nothing here");
    EXPECT_FLOAT_EQ(library.aspect("released"), 2.0f);
    EXPECT_EQ(made, 1);
    const Image* again = library.image("released");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(made, 2);
    ASSERT_EQ(again->width(), kept.width());
    ASSERT_EQ(again->height(), kept.height());
    EXPECT_TRUE(std::equal(kept.data(), kept.data() + kept.pitch() * kept.height(), again->data()));
    // Kept from then on until released again.
    library.image("released");
    EXPECT_EQ(made, 2);
    // An empty picture has nothing to make again and warns no more.
    EXPECT_EQ(library.image("empty"), nullptr);
    EXPECT_EQ(library.image("empty"), nullptr);
    EXPECT_EQ(warningsAbout("\"empty\""), 1);
}

TEST_F(PictureLibraryTest, UnknownAndEmptyPicturesWarnOncePerName) {
    library.add("empty", [] { return Image(); });
    OffscreenTarget target(16, 16);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(textures.texture(target.renderer(), "nothing here"), nullptr);
        EXPECT_EQ(library.image("nothing here"), nullptr);
        EXPECT_EQ(textures.texture(target.renderer(), "empty"), nullptr);
    }
    // An unknown picture counts as square, and this call adds no further warning to the one
    // checked next.
    EXPECT_FLOAT_EQ(library.aspect("nothing here"), 1.0f);
    EXPECT_EQ(warningsAbout("nothing here"), 1);
    // The quotes match the picture's name and not the ordinary word in some other message.
    EXPECT_EQ(warningsAbout("\"empty\""), 1);
    textures.releaseTextures(target.renderer());
}

TEST_F(PictureLibraryTest, ATakenNameKeepsTheFirstPicture) {
    // The first picture is square and the second would have an aspect of 2, so the aspect tells
    // which one was kept.
    library.add("twice", [] { return Image(2, 2); });
    library.add("twice", [] { return Image(4, 2); });
    // An empty function cannot make a picture, so the name is refused with a warning.
    library.add("no maker", {});
    EXPECT_FLOAT_EQ(library.aspect("twice"), 1.0f);
    EXPECT_FALSE(library.has("no maker"));
    EXPECT_EQ(warningsAbout("already exists"), 1);
    EXPECT_EQ(warningsAbout("no maker"), 1);
}

TEST_F(PictureLibraryTest, BuiltInPictures) {
    const Image* white = library.image(PictureLibrary::white);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->pixel(0, 0), (Rgba8{255, 255, 255, 255}));

    const Image* dot = library.image(PictureLibrary::softDot);
    ASSERT_NE(dot, nullptr);
    // A quarter of the width from here is half the distance to the rim, which is where the fade is
    // sampled below.
    const int mid = dot->width() / 2;
    const Rgba8 centre = dot->pixel(mid, mid);
    EXPECT_GT(centre.a, 240);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(dot->pixel(0, 0).a, 0);
    // Fading all the way out: half way to the rim is already well below opaque.
    const Rgba8 halfway = dot->pixel(mid + dot->width() / 4, mid);
    EXPECT_GT(halfway.a, 60);
    EXPECT_LT(halfway.a, 220);
}

}  // namespace
}  // namespace platform
