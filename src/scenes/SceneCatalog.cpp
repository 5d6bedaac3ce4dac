#include "scenes/SceneCatalog.h"

#include <string>

#include "menus/LoadSceneOnStart.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "scenes/ArcadeScene.h"
#include "scenes/CreativeScene.h"
#include "scenes/DemoScene.h"
#include "scenes/LegacyShopScene.h"
#include "scenes/LocalMultiplayerScene.h"
#include "scenes/MenuScene.h"
#include "shared/SceneNames.h"

namespace scenes {

namespace {

// Where the in-game settings menu's return button leads: straight on to the
// menu, which is what a player leaving a game from its settings expects.
void buildSampleScene(platform::Scene& scene) {
    auto& lead = scene.createObject("LoadMenu").addComponent<menus::LoadSceneOnStart>();
    lead.sceneName = std::string(shared::kMenu);
}

}  // namespace

void registerScenes(platform::Engine& engine) {
    engine.registerScene("Demo", buildDemoScene);
    engine.registerScene(std::string(shared::kArcade), buildArcadeScene);
    engine.registerScene(std::string(shared::kCreative), buildCreativeScene);
    engine.registerScene(std::string(shared::kMenu), buildMenuScene);
    engine.registerScene(std::string(shared::kLocalMultiplayer), buildLocalMultiplayerScene);
    engine.registerScene(std::string(shared::kSampleScene), buildSampleScene);
    engine.registerScene(std::string(shared::kLegacyShop), buildLegacyShopScene);
}

}  // namespace scenes
