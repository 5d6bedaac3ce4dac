/*
 * Collects the engine's log, objects, preferences and time into one JSON document and writes it as
 * indented text. Components supply their own fields through describe, so this code needs no
 * knowledge of the component types. stateDump builds the whole document in memory, and
 * writeStateDump alone deals with the file.
 */
#include "app/StateDump.h"

#include <fstream>

#include "platform/core/Description.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace app {

using nlohmann::json;
using platform::jsonFloat;

namespace {

json prefsJson(const platform::PreferenceStore& prefs) {
    json out = json::object();
    for (const auto& entry : prefs.sortedEntries()) {
        json value;
        std::string type;
        // The case chosen must match what the variant holds, as std::get throws on any other type.
        // The type is written beside the value because a JSON number does not name it.
        switch (platform::prefTypeOf(*entry.value)) {
            case platform::PrefType::Int:
                type = "int";
                value = std::get<int>(*entry.value);
                break;
            case platform::PrefType::Float:
                type = "float";
                value = jsonFloat(std::get<float>(*entry.value));
                break;
            case platform::PrefType::String:
                type = "string";
                value = std::get<std::string>(*entry.value);
                break;
        }
        out[std::string(entry.key)] = {{"type", type}, {"value", value}};
    }
    return out;
}

json objectJson(const platform::GameObject& object) {
    const auto& t = object.transform();
    const auto p = t.position();
    const auto s = t.lossyScale();
    json components = json::object();
    for (const auto& component : object.components()) {
        json fields = json::object();
        platform::Description description(fields);
        component->describe(description);
        // The fields are moved out only after describe has filled them through the description.
        components[std::string(component->typeName())] = std::move(fields);
    }
    // The parent is given by name, or null at the root. "active" is activeSelf, not the
    // activeInHierarchy test that scripts use to find a widget.
    return {{"name", object.name},
            {"tag", object.tag},
            {"active", object.activeSelf()},
            {"parent", object.parent() ? json(object.parent()->name) : json(nullptr)},
            {"position", {jsonFloat(p.x), jsonFloat(p.y), jsonFloat(p.z)}},
            {"rotation", jsonFloat(t.rotation())},
            {"scale", {jsonFloat(s.x), jsonFloat(s.y), jsonFloat(s.z)}},
            {"components", std::move(components)}};
}

}  // namespace

json stateDump(platform::Engine& engine) {
    // Copied before the objects are described, so a line logged during that work would not appear
    // in this dump.
    json log = json::array();
    for (const auto& line : engine.log().kept()) {
        log.push_back(
            {{"level", std::string(platform::logLevelName(line.level))}, {"text", line.text}});
    }
    json objects = json::array();
    // Without a scene "objects" is still written, as an empty array.
    if (engine.hasActiveScene()) {
        for (const auto& object : engine.scene().objects()) objects.push_back(objectJson(*object));
    }
    return {{"scene", std::string(engine.activeSceneName())},
            {"frame", engine.time().frameCount},
            {"timeScale", jsonFloat(engine.time().timeScale)},
            {"prefs", prefsJson(engine.prefs())},
            {"log", std::move(log)},
            {"objects", std::move(objects)}};
}

bool writeStateDump(platform::Engine& engine, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // Log lines and object names carry text from outside (a tampered save, a
    // script), which may be invalid UTF-8; JSON cannot hold that, so such bytes
    // are written as U+FFFD instead of stopping the dump.
    out << stateDump(engine).dump(2, ' ', false, json::error_handler_t::replace) << '\n';
    // Closing flushes what is still buffered, so a late write error shows in the test below. A
    // file that never opened fails the same test.
    out.close();
    if (!out) {
        platform::Log::error("Could not write the state dump to " + file.string() + ".");
        return false;
    }
    return true;
}

}  // namespace app
