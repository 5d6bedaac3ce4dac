// A colour with straight (not premultiplied) alpha, every channel 0..1, and the
// few helpers the picture code uses to build palettes.
#pragma once

#include <cstdint>

namespace platform {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // 0xRRGGBB as written in a palette, with an optional alpha.
    static constexpr Color fromHex(std::uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xffu) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xffu) / 255.0f,
                static_cast<float>(rgb & 0xffu) / 255.0f, alpha};
    }

    static constexpr Color transparent() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Channel-wise mix; t = 0 gives `from`, t = 1 gives `to`. Mixes straight
    // channels, which is what a palette wants ("30 % towards white").
    static constexpr Color lerp(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Colour channels scaled by alpha, the form in which colours composite.
    constexpr Color premultiplied() const { return {r * a, g * a, b * a, a}; }

    constexpr bool operator==(const Color&) const = default;
};

}  // namespace platform
