#include "app/GameSetup.h"

#include <chrono>

#include "art/ArtCatalog.h"
#include "platform/core/Log.h"
#include "platform/device/Clock.h"
#include "platform/device/Resources.h"
#include "platform/device/UserData.h"
#include "platform/engine/Engine.h"
#include "scenes/SceneCatalog.h"
#include "shared/PrefKeys.h"

namespace app {

bool setUpGame(platform::Engine& engine, const Options& options) {
    // Headless runs are repeatable (seed 0 unless given); a played game is not.
    if (options.seedGiven) {
        engine.random().seed(options.seed);
    } else if (!options.headless) {
        engine.random().seed(static_cast<std::uint64_t>(
            std::chrono::steady_clock::now().time_since_epoch().count()));
    }
    if (!options.resources.empty()) platform::setResourceRoot(options.resources);
    // Which of the places an installed, built or moved game can take its files from.
    platform::Log::info("Resources: using \"" + platform::resourceRoot().string() + "\"");
    // A headless run saves only where it is told to, never over the player's own save.
    if (!options.prefs.empty()) {
        engine.prefs().open(options.prefs);
    } else if (!options.headless) {
        engine.prefs().open(platform::saveFilePath());
    }
    // Trying a plane or skin without the shop: stored as if chosen there.
    if (!options.plane.empty()) shared::write(engine.prefs(), shared::keys::Plane, options.plane);
    if (!options.skin.empty()) shared::write(engine.prefs(), shared::keys::Skin, options.skin);
    // A set clock runs on from the given moment with the game's frames.
    if (options.clock) platform::setRunningClock(*options.clock);
    engine.ads().force(options.ads);
    // Nobody is there to close a headless run's video.
    engine.ads().closesItself = options.headless;
    art::registerArt();
    scenes::registerScenes(engine);
    const std::string first = options.scene.empty() ? scenes::kFirstScene : options.scene;
    return engine.startScene(first);
}

}  // namespace app
