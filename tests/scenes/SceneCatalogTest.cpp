// Every scene a button can load exists: "SampleScene", where the in-game
// settings menu's return button goes, leads on to the real menu.
#include <gtest/gtest.h>

#include <string>

#include "art/ArtCatalog.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "player/Playercontroller.h"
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

// The pause menu's own way out: its "Leave game" button goes through
// "SampleScene" to the menu, which runs at full speed again.
TEST(SceneCatalog, ThePauseMenusLeaveButtonEndsInTheMenuAtFullSpeed) {
    platform::Engine engine;
    art::registerArt();
    scenes::registerScenes(engine);
    engine.startScene(std::string(shared::kArcade));
    engine.runFrame(1.0 / 60.0);
    player::Playercontroller* pilot = nullptr;
    platform::GameObject* leave = nullptr;
    for (const auto& object : engine.scene().objects()) {
        if (auto* pc = object->getComponent<player::Playercontroller>()) pilot = pc;
        if (object->name == "PauseMenu") leave = object->findInChildren("Leave game");
    }
    ASSERT_NE(pilot, nullptr);
    ASSERT_NE(leave, nullptr);
    pilot->Pause();
    engine.runFrame(1.0 / 60.0);
    ASSERT_FLOAT_EQ(engine.time().timeScale, 0.0f);
    ASSERT_TRUE(leave->getComponent<platform::Button>()->click());
    for (int i = 0; i < 3; ++i) engine.runFrame(1.0 / 60.0);
    EXPECT_EQ(engine.activeSceneName(), shared::kMenu);
    EXPECT_FLOAT_EQ(engine.time().timeScale, 1.0f);
}

}  // namespace
