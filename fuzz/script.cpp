// The headless script parser on any text: it never crashes, and every event it
// accepts is one the engine can take (finite, in range, a real player).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "QuietLog.h"
#include "app/CommandLine.h"
#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = app::parseScript(text);
    const auto* script = std::get_if<app::Script>(&parsed);
    if (!script) return 0;
    for (const app::ScriptEvent& event : script->events) {
        if (event.frame < 1 || event.frame > app::kMostFrames) std::abort();
        if (event.player < 1 || event.player > 2) std::abort();
        if (std::abs(event.stick.x) > 1.0f || std::abs(event.stick.y) > 1.0f) std::abort();
        if (!std::isfinite(event.pointer.position.x) || !std::isfinite(event.pointer.position.y)) {
            std::abort();
        }
    }
    return 0;
}
