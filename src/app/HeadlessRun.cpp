#include "app/HeadlessRun.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/GameSetup.h"
#include "app/Script.h"
#include "app/StateDump.h"
#include "platform/core/Engine.h"

namespace app {

namespace {

std::optional<Script> loadScript(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "skylull: cannot read the script " << file << "\n";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = parseScript(text.str());
    if (auto* problem = std::get_if<std::string>(&parsed)) {
        std::cerr << "skylull: bad script " << file << ": " << *problem << "\n";
        return std::nullopt;
    }
    return std::get<Script>(std::move(parsed));
}

}  // namespace

int runHeadless(const Options& options) {
    Script script;
    if (!options.script.empty()) {
        auto loaded = loadScript(options.script);
        if (!loaded) return 2;
        script = std::move(*loaded);
    }
    platform::Engine engine;
    if (!setUpGame(engine, options)) {
        std::cerr << "skylull: no scene named \"" << options.scene << "\"\n";
        return 2;
    }
    ScriptPlayer player(std::move(script));
    engine.inputPhase = [&] { player.apply(engine, engine.time().frameCount); };
    for (std::uint64_t frame = 0; frame < options.frames; ++frame) {
        engine.runFrame(kHeadlessFrameSeconds);
    }
    if (!options.dump.empty() && !writeStateDump(engine, options.dump)) return 1;
    return 0;
}

}  // namespace app
