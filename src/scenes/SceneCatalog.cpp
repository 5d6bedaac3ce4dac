#include "scenes/SceneCatalog.h"

#include <string>

#include "platform/engine/Engine.h"
#include "scenes/ArcadeScene.h"
#include "scenes/CreativeScene.h"
#include "scenes/DemoScene.h"
#include "scenes/LocalMultiplayerScene.h"
#include "scenes/MenuScene.h"
#include "shared/SceneNames.h"

namespace scenes {

void registerScenes(platform::Engine& engine) {
    engine.registerScene("Demo", buildDemoScene);
    engine.registerScene(std::string(shared::kArcade), buildArcadeScene);
    engine.registerScene(std::string(shared::kCreative), buildCreativeScene);
    engine.registerScene(std::string(shared::kMenu), buildMenuScene);
    engine.registerScene(std::string(shared::kLocalMultiplayer), buildLocalMultiplayerScene);
}

}  // namespace scenes
