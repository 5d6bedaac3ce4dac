// The JSON picture of a running game that headless runs write with --dump:
//   {"scene", "frame", "timeScale", "prefs": {key: {"type", "value"}},
//    "log": [{"level", "text"}],
//    "objects": [{"name", "tag", "active", "parent", "position", "rotation",
//                 "scale", "components": {"ClassName": {field: value}}}]}
// Objects are in creation order; position, rotation and scale are world values.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace platform {
class Engine;
}

namespace app {

nlohmann::json stateDump(platform::Engine& engine);
// Writes the dump; false (with an error logged) when the file cannot be written.
bool writeStateDump(platform::Engine& engine, const std::filesystem::path& file);

}  // namespace app
