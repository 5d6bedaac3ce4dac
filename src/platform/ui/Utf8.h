// The few UTF-8 operations text editing needs: typed and pasted text is
// checked, counted and cut by whole characters, never inside one.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view text);
// Calls `visit` with each code point of valid UTF-8 text, in order.
template <typename Visit>
void forEachCodePoint(std::string_view text, Visit visit) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        visit(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
}
// Characters (code points) in valid UTF-8.
std::size_t utf8Length(std::string_view text);
// Where the last character of valid UTF-8 starts (0 for empty text).
std::size_t lastCharacterStart(std::string_view text);
// The first `count` characters of valid UTF-8 (all of it when shorter).
std::string_view utf8Prefix(std::string_view text, std::size_t count);

}  // namespace platform
