/*
 * Turns a widget's text settings into a cached texture and a position. canvasFont picks a font and
 * pixel size, rasteriseText passes that pair to the shared text cache, and placeText positions the
 * block from its width and height. The line alignment needs just the column of the alignment, the
 * position its row too.
 */
#include "platform/ui/TextDrawing.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/CanvasCaches.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/Utf8.h"

#include <SDL_ttf.h>

namespace platform {

namespace {

// 0 left, 1 centre, 2 right; 0 upper, 1 middle, 2 lower (the enum's order).
int column(TextAlignment a) {
    return static_cast<int>(a) % 3;
}
int row(TextAlignment a) {
    return static_cast<int>(a) / 3;
}

}  // namespace

CanvasFont canvasFont(const CanvasPainter& painter, std::string_view family, float fontSize,
                      std::string_view text) {
    // 14 units at 1.5 pixels per unit give size 21; a result below 1 or above kMaxPixelSize gives
    // an empty CanvasFont.
    const long pixels = std::lround(fontSize * painter.pixelsPerUnit());
    if (pixels < 1 || pixels > FontLibrary::kMaxPixelSize) return {};
    const int size = static_cast<int>(pixels);
    TTF_Font* font = painter.caches().fonts.font(family, size);
    // A name typed in Chinese on an English label: the Chinese font has Latin
    // letters too, so the whole text switches to it rather than showing boxes.
    bool missing = false;
    if (font) {
        forEachCodePoint(text, [&](char32_t c) {
            // ASCII is never looked up, and after the first missing glyph the lookups stop.
            missing = missing || (c >= 0x80 && !TTF_GlyphIsProvided32(font, c));
        });
    }
    if (missing) {
        if (TTF_Font* wide = painter.caches().fonts.font(fontFamilyForLanguage("zh"), size)) {
            return {wide, size};
        }
    }
    // Without a Chinese font the first one is kept despite its missing glyphs.
    return {font, size};
}

TextTexture rasteriseText(const CanvasPainter& painter, CanvasFont font, std::string_view text,
                          Color color, int wrapWidth, TextAlignment alignment) {
    static constexpr LineAlignment kLines[] = {LineAlignment::Left, LineAlignment::Centre,
                                               LineAlignment::Right};
    // Clamping first keeps the cast within a byte; 0.5 becomes 128.
    const auto channel = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    const Rgba8 rgba{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    return painter.caches().texts.get(painter.renderer(), font.font, font.pixelSize, text, rgba,
                                      wrapWidth, kLines[column(alignment)]);
}

SDL_FRect placeText(int width, int height, const SDL_FRect& area, TextAlignment alignment) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float share[] = {0.0f, 0.5f, 1.0f};
    // Centring 100 pixels in an area 80 wide shifts x by (80 - 100) * 0.5 = -10.
    const float x = area.x + (area.w - w) * share[column(alignment)];
    const float y = area.y + (area.h - h) * share[row(alignment)];
    return {std::round(x), std::round(y), w, h};
}

}  // namespace platform
