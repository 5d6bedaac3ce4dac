// The settings string parser on any text: it never crashes, reads at most
// thirty fields, and every number it reads is finite.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "QuietLog.h"
#include "creative/SettingsString.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const creative::ParsedSettings parsed = creative::parseSettingsString(text);
    if (parsed.count > creative::kSettingsFieldCount) std::abort();
    for (std::size_t i = 0; i < parsed.count; ++i) {
        if (!std::isfinite(parsed.values[i])) std::abort();
    }
    return 0;
}
