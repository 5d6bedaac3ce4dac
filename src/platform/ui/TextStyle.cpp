/*
 * Chooses the font family for a text: a family given by the caller wins, otherwise the language
 * decides, and an empty language counts as English.
 */
#include "platform/ui/TextStyle.h"

namespace platform {

namespace {

constexpr std::string_view kLatinFamily = "Comfortaa";
constexpr std::string_view kChineseFamily = "WenQuanYi Micro Hei";

}  // namespace

std::string_view fontFamilyForLanguage(std::string_view language) {
    return language == "zh" ? kChineseFamily : kLatinFamily;
}

std::string_view resolveFontFamily(std::string_view family, std::string_view language) {
    if (!family.empty()) return family;
    return fontFamilyForLanguage(language.empty() ? std::string_view("en") : language);
}

}  // namespace platform
