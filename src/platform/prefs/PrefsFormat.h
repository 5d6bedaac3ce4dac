// The text form of the preference file:
//   {"version": 1, "prefs": {"key": {"type": "int"|"float"|"string", "value": v}}}
// Floats are written in their shortest exact decimal form, so every float reads back bit for bit;
// infinities and NaN, which JSON numbers cannot hold, are written as "inf", "-inf" and "nan".
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/prefs/PrefValue.h"

namespace platform {

struct DecodedPrefs {
    // Empty when the text is a preference file; otherwise why the text as a whole is unusable
    // (and then nothing else is filled in).
    std::string problem;
    std::vector<std::pair<std::string, PrefValue>> entries;
    // One line per entry that was left out because its type or value is wrong.
    std::vector<std::string> rejected;
};

// Never fails: every key and string value must satisfy isStorableText.
std::string encodePrefs(const std::vector<PrefEntry>& entries);

// Never throws, whatever the bytes.
DecodedPrefs decodePrefs(std::string_view text);

// True for well-formed UTF-8, the only text the file can carry.
bool isStorableText(std::string_view text);

}  // namespace platform
