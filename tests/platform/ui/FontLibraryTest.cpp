/*
 * Looks fonts up by family name and pixel size, and checks that asking twice for one pair gives
 * the same font, that an unknown family still yields a usable face, and that a size out of range
 * yields null.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "platform/core/Log.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/TextStyle.h"

using namespace platform;

TEST(FontLibrary, TheGameFamiliesAreFoundByName) {
    FontLibrary library;
    for (const char* language : {"en", "zh"}) {
        const std::string_view family = fontFamilyForLanguage(language);
        const auto& face = library.face(family);
        ASSERT_TRUE(face.has_value()) << family;
        EXPECT_EQ(face->family, family);
        TTF_Font* font = library.font(family, 20);
        ASSERT_NE(font, nullptr) << family;
        EXPECT_EQ(library.font(family, 20), font);  // opened once
        EXPECT_NE(library.font(family, 21), font);
    }
    EXPECT_EQ(fontFamilyForLanguage("zh"), "WenQuanYi Micro Hei");
    EXPECT_EQ(fontFamilyForLanguage("en"), "Comfortaa");
    // A language with no family of its own, here fr, gets the one en uses.
    EXPECT_EQ(fontFamilyForLanguage("fr"), "Comfortaa");
}

TEST(FontLibrary, AMissingFamilyFallsBackWithOneErrorLine) {
    Log::setEcho(false);
    FontLibrary library;  // its own, so the family has not been met before
    const char* missing = "Skylull No Such Family";
    const auto& face = library.face(missing);
    ASSERT_TRUE(face.has_value());
    EXPECT_NE(face->family, missing);
    // This counts the whole log, so nothing else may log earlier in the test.
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(Log::lines()[0].level, LogLevel::Error);
    EXPECT_NE(Log::lines()[0].text.find(missing), std::string::npos);
    EXPECT_NE(Log::lines()[0].text.find(face->family), std::string::npos);

    // font() falls back too, without reporting the same name again.
    EXPECT_NE(library.font(missing, 16), nullptr);
    EXPECT_EQ(Log::lines().size(), 1u);
}

TEST(FontLibrary, SizesOutsideTheRangeGiveNoFont) {
    FontLibrary library;
    // Zero, a negative size and the first size above the maximum.
    for (const int size : {0, -3, FontLibrary::kMaxPixelSize + 1}) {
        EXPECT_EQ(library.font("Comfortaa", size), nullptr) << size;
    }
}
