/*
 * Checks, counts and cuts UTF-8 text by code points. isValidUtf8 decodes each sequence in full;
 * the other functions just look for bytes that are not continuation bytes, as each of those starts
 * a character, so they rely on text that is already valid.
 */
#include "platform/ui/Utf8.h"

namespace platform {

namespace {

bool continuation(unsigned char c) {
    return (c & 0xC0u) == 0x80u;
}

}  // namespace

bool isValidUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        std::size_t length = 0;
        char32_t code = 0;
        if (c < 0x80u) {
            ++i;
            continue;
        } else if ((c & 0xE0u) == 0xC0u) {
            length = 2;
            code = c & 0x1Fu;
        } else if ((c & 0xF0u) == 0xE0u) {
            length = 3;
            code = c & 0x0Fu;
        } else if ((c & 0xF8u) == 0xF0u) {
            length = 4;
            code = c & 0x07u;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is rejected before its bytes are read.
        if (i + length > n) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if (!continuation(p[i + k])) return false;
            code = (code << 6) | (p[i + k] & 0x3Fu);
        }
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // Indexed by sequence length: C0 80 decodes to 0, below the 0x80 that two bytes must
        // reach, so it is refused as overlong.
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        if (!continuation(static_cast<unsigned char>(c))) ++count;
    }
    return count;
}

std::size_t lastCharacterStart(std::string_view text) {
    std::size_t i = text.size();
    while (i > 0) {
        --i;
        if (!continuation(static_cast<unsigned char>(text[i]))) return i;
    }
    return 0;
}

std::string_view utf8Prefix(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (continuation(static_cast<unsigned char>(text[i]))) continue;
        // The cut falls where character number `count` starts, counted from 0, so the one before
        // stays whole; a count of 0 gives an empty view.
        if (seen == count) return text.substr(0, i);
        ++seen;
    }
    return text;
}

}  // namespace platform
