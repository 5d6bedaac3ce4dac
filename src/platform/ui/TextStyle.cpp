#include "platform/ui/TextStyle.h"

#include "platform/ui/FontLibrary.h"

namespace platform {

std::string_view resolveFontFamily(std::string_view family, std::string_view language) {
    if (!family.empty()) return family;
    return fontFamilyForLanguage(language.empty() ? std::string_view("en") : language);
}

}  // namespace platform
