/*
 * Plays a set number of frames at a constant time step, then writes the picture and the state dump
 * if they were asked for. The script is loaded before the engine is made, so a bad one ends the
 * run at once with code 2. The frame loop reaches the script player, the routing and the drawing
 * through two callbacks set on the engine.
 */
#include "app/HeadlessRun.h"

#include <iostream>
#include <memory>
#include <optional>

#include "app/DebugOverlay.h"
#include "app/FrameDrawing.h"
#include "app/GameSetup.h"
#include "app/InputRouting.h"
#include "app/Script.h"
#include "app/StateDump.h"
#include "platform/engine/Engine.h"
#include "platform/window/OffscreenFrame.h"

namespace app {

namespace {

std::optional<Script> loadScript(const std::filesystem::path& file) {
    auto read = readScriptFile(file);
    if (auto* problem = std::get_if<std::string>(&read)) {
        std::cerr << "skylull: " << *problem << "\n";
        return std::nullopt;
    }
    return std::get<Script>(std::move(read));
}

}  // namespace

int runHeadless(const Options& options) {
    Script script;
    if (!options.script.empty()) {
        auto loaded = loadScript(options.script);
        if (!loaded) return 2;
        script = std::move(*loaded);
    }
    int code = 0;
    {
        platform::Engine engine;
        // Set before setUpGame, so the size is in place when the first scene starts.
        engine.screen() = {options.width, options.height};
        // Only a run that saves a picture draws at all; the others skip drawing.
        std::unique_ptr<platform::OffscreenFrame> target;
        if (!options.screenshot.empty()) {
            target = std::make_unique<platform::OffscreenFrame>(engine.screen().width,
                                                                engine.screen().height);
        }
        if (!setUpGame(engine, options)) {
            std::cerr << "skylull: no scene named \"" << options.scene << "\"\n";
            return 2;
        }
        ScriptPlayer player(std::move(script));
        InputRouting routing;
        DebugOverlay overlay;
        // Script events go in first, so routing sees a scripted pointer or key in the same frame.
        engine.inputPhase = [&] {
            player.apply(engine, engine.time().frameCount);
            routing.route(engine, overlay);
        };
        for (std::uint64_t frame = 0; frame < options.frames; ++frame) {
            const bool last = frame + 1 == options.frames;
            // Set again on each pass because the lambda refers to `last`, which lives for one pass
            // only.
            engine.drawPhase = [&] {
                if (target && target->valid() && last) drawFrame(target->frame(), engine, overlay);
            };
            overlay.recordFrame(kHeadlessFrameSeconds);
            engine.runFrame(kHeadlessFrameSeconds);
        }
        // A failed picture does not stop the dump; either failure gives code 1.
        if (target && !target->savePng(options.screenshot)) code = 1;
        if (!options.dump.empty() && !writeStateDump(engine, options.dump)) code = 1;
    }
    return code;
}

}  // namespace app
