// Every scene a button can load exists: "SampleScene", where the in-game
// settings menu's return button goes, leads on to the real menu.
#include <gtest/gtest.h>

#include <string>

#include "art/ArtCatalog.h"
#include "platform/engine/Engine.h"
#include "scenes/SceneCatalog.h"
#include "shared/SceneNames.h"

namespace {

TEST(SceneCatalog, TheSettingsMenusReturnSceneLeadsOnToTheMenu) {
    platform::Engine engine;
    art::registerArt();
    scenes::registerScenes(engine);
    engine.startScene(std::string(shared::kSampleScene));
    EXPECT_EQ(engine.activeSceneName(), shared::kSampleScene);
    engine.runFrame(1.0 / 60.0);
    EXPECT_EQ(engine.activeSceneName(), shared::kMenu);
    engine.runFrame(1.0 / 60.0);
    bool hasCanvas = false;
    for (const auto& object : engine.scene().objects()) hasCanvas |= object->name == "Canvas";
    EXPECT_TRUE(hasCanvas) << "the menu was built";
}

}  // namespace
