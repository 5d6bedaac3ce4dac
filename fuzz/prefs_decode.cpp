// The save-file decoder on any bytes: it never crashes, and whatever it reads
// back encodes and decodes again to exactly the same entries.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>
#include <vector>

#include "QuietLog.h"
#include "platform/prefs/PrefsFormat.h"

namespace {

bool sameValue(const platform::PrefValue& a, const platform::PrefValue& b) {
    if (a.index() != b.index()) return false;
    // Floats by their bits: NaN must read back as NaN, -0 as -0.
    if (const float* f = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::DecodedPrefs first = platform::decodePrefs(text);
    if (!first.problem.empty()) return 0;

    std::vector<platform::PrefEntry> entries;
    for (const auto& [key, value] : first.entries) {
        if (!platform::isStorableText(key)) std::abort();
        entries.push_back({key, &value});
    }
    const platform::DecodedPrefs second = platform::decodePrefs(platform::encodePrefs(entries));
    if (!second.problem.empty() || !second.rejected.empty()) std::abort();
    if (second.entries.size() != first.entries.size()) std::abort();
    // Both lists come out of the file's key order, which encoding keeps sorted.
    for (const auto& [key, value] : first.entries) {
        bool found = false;
        for (const auto& [otherKey, otherValue] : second.entries) {
            if (otherKey == key) {
                if (!sameValue(value, otherValue)) std::abort();
                found = true;
                break;
            }
        }
        if (!found) std::abort();
    }
    return 0;
}
