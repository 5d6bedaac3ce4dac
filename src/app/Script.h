// Automation scripts for headless runs: a JSON timeline of inputs by frame,
//   {"events": [{"frame": 1, "stick": {"player": 1, "x": 1.0, "y": 0.0}},
//               {"frame": 5, "pointer": {"id": 0, "action": "down", "x": 600, "y": 200}},
//               {"frame": 9, "click": "Play"},
//               {"frame": 9, "text": {"field": "Settings", "value": "1,2,3"}},
//               {"frame": 12, "key": "F3"}]}
// Frames count from 1. A stick value holds from its frame until the next
// stick event of that player; x = 0 and y = 0 is a released stick.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Input.h"

namespace platform {
class Engine;
}

namespace app {

struct ScriptEvent {
    enum class Kind { Stick, Pointer, Click, Text, Key };
    std::uint64_t frame = 1;
    Kind kind = Kind::Stick;
    int player = 1;
    platform::Vec2 stick;
    platform::PointerEvent pointer;
    std::string target;  // click: button name; text: field name; key: key name
    std::string value;   // text: the typed text
};

struct Script {
    std::vector<ScriptEvent> events;  // in frame order, ties in file order
};

// The script, or a message that names the first problem (and its event). Stick
// axes lie in [-1, 1], pointer coordinates within a million units, frames in
// [1, kMostFrames] and "player" is exactly 1 or 2; anything else is a problem.
std::variant<Script, std::string> parseScript(std::string_view json);

// The script in `file`, or a message that says why there is none (no such
// file, a folder, or a problem parseScript names).
std::variant<Script, std::string> readScriptFile(const std::filesystem::path& file);

// Feeds a script's events to the engine frame by frame.
class ScriptPlayer {
  public:
    explicit ScriptPlayer(Script script) : script_(std::move(script)) {}
    // Applies the events of `frame` (1-based) during the input phase.
    void apply(platform::Engine& engine, std::uint64_t frame);

  private:
    Script script_;
    std::size_t next_ = 0;
};

}  // namespace app
