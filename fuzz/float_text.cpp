// The float text parser and formatter. Any text parses without a crash to a
// finite float or nothing; any float's text form parses back to a float whose
// own text form is the same (the form keeps seven digits, so the float itself
// may differ in its last bits).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "QuietLog.h"
#include "platform/text/FloatText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceLog();
    const platform::NumberConventions conventions[] = {{'.', ','}, {',', '.'}};
    for (const platform::NumberConventions& c : conventions) {
        const std::string_view text(reinterpret_cast<const char*>(data), size);
        if (const auto value = platform::parseFloat(text, c); value && !std::isfinite(*value)) {
            std::abort();
        }
    }
    if (size < sizeof(float)) return 0;
    float value;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value)) return 0;
    for (const platform::NumberConventions& c : conventions) {
        const std::string text = platform::formatFloat(value, c);
        const auto back = platform::parseFloat(text, c);
        // Seven digits of the largest floats round up past the float range.
        if (!back) {
            if (std::abs(value) < 3.4028234e38f) std::abort();
            continue;
        }
        if (platform::formatFloat(*back, c) != text) std::abort();
    }
    return 0;
}
