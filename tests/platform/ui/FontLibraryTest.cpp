#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <vector>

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

TEST(FontLibrary, EverySizeDrawsAsTheFileOpenedByItsPath) {
    FontLibrary fonts;
    struct Case {
        const char* family;
        int pixelSize;
    };
    const std::vector<Case> cases = {
        {"Comfortaa", 12}, {"Comfortaa", 40}, {"DejaVu Sans Mono", 16}, {"Comfortaa", 13}};
    // All opened first, so the later sizes read a file the earlier ones share.
    std::vector<TTF_Font*> opened;
    for (const Case& c : cases) opened.push_back(fonts.font(c.family, c.pixelSize));
    const auto pixels = [](TTF_Font* font) {
        SDL_Surface* s =
            TTF_RenderUTF8_Blended(font, "Skylull 0123 Ag", SDL_Color{255, 255, 255, 255});
        std::vector<Uint8> bytes;
        if (!s) return bytes;
        for (int y = 0; y < s->h; ++y) {
            const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
            bytes.insert(bytes.end(), row, row + s->w * 4);
        }
        bytes.push_back(static_cast<Uint8>(s->w));
        SDL_FreeSurface(s);
        return bytes;
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        ASSERT_NE(opened[i], nullptr) << c.family << " " << c.pixelSize;
        const auto& face = fonts.face(c.family);
        ASSERT_TRUE(face.has_value()) << c.family;
        TTF_Font* direct = TTF_OpenFontIndex(face->file.c_str(), c.pixelSize, face->index);
        ASSERT_NE(direct, nullptr) << face->file;
        const auto expected = pixels(direct);
        EXPECT_FALSE(expected.empty()) << c.family << " " << c.pixelSize;
        EXPECT_TRUE(pixels(opened[i]) == expected) << c.family << " " << c.pixelSize;
        TTF_CloseFont(direct);
    }
}
