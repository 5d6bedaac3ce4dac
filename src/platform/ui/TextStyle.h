// How a widget's text is set: where the block sits in its rectangle (one of
// nine alignments) and which font family draws it.
#pragma once

#include <string_view>

namespace platform {

// Row by row, upper to lower, each from left to right.
enum class TextAlignment {
    UpperLeft,
    UpperCentre,
    UpperRight,
    MiddleLeft,
    MiddleCentre,
    MiddleRight,
    LowerLeft,
    LowerCentre,
    LowerRight
};

// The family that draws the game's texts in a language ("en", "zh"); every
// other language uses the Latin family.
std::string_view fontFamilyForLanguage(std::string_view language);

// `family` when given, otherwise the family of `language` ("en" when empty).
std::string_view resolveFontFamily(std::string_view family, std::string_view language);

}  // namespace platform
