// The real "Menu" scene: its buttons open and close the settings and credits
// pages and record the open panel, the settings page's controls store what
// they change, and the language button switches every text at once.
#include <gtest/gtest.h>

#include <string>

#include "menus/MenuController.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/ArcadeFixture.h"
#include "scenes/MenuScene.h"
#include "shared/PrefKeys.h"
#include "support/TestWorld.h"

using namespace platform;
namespace keys = shared::keys;

namespace {

struct Menu {
    testing_support::TestWorld world{scenes::buildMenuScene, "Menu"};

    Menu() { world.frames(2); }
    GameObject& object(const std::string& name) {
        for (const auto& o : world.scene().objects()) {
            if (o->name == name) return *o;
        }
        throw std::logic_error(name);
    }
    void click(const std::string& name) {
        ASSERT_TRUE(object(name).getComponent<Button>()->click()) << name;
        world.frames(1);
    }
    std::string caption(const std::string& button) {
        return object(button).child("Text")->getComponent<Text>()->text;
    }
    const std::string& panel() {
        return world.scene().findComponent<menus::MenuController>()->currentPanel;
    }
};

}  // namespace

TEST(MenuScene, EachPageOpensOverTheMenuAndBackReturns) {
    struct Case {
        const char* button;
        const char* page;
        const char* record;
    };
    for (const Case& c :
         {Case{"Shop", "ShopPage", "shop"}, Case{"Settings", "SettingsPage", "settings"},
          Case{"Credits", "CreditsPage", "credits"}}) {
        Menu menu;
        EXPECT_EQ(menu.panel(), "menu");
        menu.click(c.button);
        EXPECT_TRUE(menu.object(c.page).activeSelf()) << c.button;
        EXPECT_FALSE(menu.object("MainPanel").activeSelf()) << c.button;
        EXPECT_EQ(menu.panel(), c.record);
        GameObject* back = menu.object(c.page).findInChildren("Back");
        ASSERT_NE(back, nullptr);
        ASSERT_TRUE(back->getComponent<Button>()->click());
        menu.world.frames(1);
        EXPECT_FALSE(menu.object(c.page).activeSelf()) << c.button;
        EXPECT_TRUE(menu.object("MainPanel").activeSelf()) << c.button;
        EXPECT_EQ(menu.panel(), "menu");
    }
}

TEST(MenuScene, TheSettingsPageStartsAtTheFirstRunValuesAndStoresChanges) {
    Menu menu;
    PreferenceStore& store = menu.world.engine.prefs();
    menu.click("Settings");
    auto& music = *menu.object("MusicSlider").getComponent<Slider>();
    EXPECT_FLOAT_EQ(music.value(), 0.5f);
    music.setValue(0.8f);
    EXPECT_FLOAT_EQ(read(store, keys::bgmvolume), 0.8f);
    menu.object("SoundSlider").getComponent<Slider>()->setValue(0.2f);
    EXPECT_FLOAT_EQ(read(store, keys::sfxvolume), 0.2f);

    EXPECT_EQ(menu.caption("ControlsButton"), "Automatic");
    menu.click("ControlsButton");
    menu.world.frames(1);
    EXPECT_EQ(read(store, keys::control), "left");
    EXPECT_EQ(menu.caption("ControlsButton"), "Left");
}

TEST(MenuScene, TheLanguageButtonSwitchesEveryTextAndBack) {
    Menu menu;
    const std::string englishPlay = menu.caption("Play");
    EXPECT_EQ(menu.caption("LanguageButton"), "A");
    menu.click("LanguageButton");
    EXPECT_EQ(read(menu.world.engine.prefs(), keys::language), "zh");
    EXPECT_EQ(menu.caption("LanguageButton"), "中");
    EXPECT_NE(menu.caption("Play"), englishPlay);
    menu.click("LanguageButton");
    EXPECT_EQ(menu.caption("Play"), englishPlay);
}

TEST(MenuScene, PlayStartsTheModeItNamesAndTheVersionIsShown) {
    for (bool creative : {false, true}) {
        Menu menu;
        EXPECT_EQ(menu.object("Version").getComponent<Text>()->text.rfind("Ver ", 0), 0u);
        menu.world.engine.registerScene("Arcade", [](Scene&) {});
        menu.world.engine.registerScene("Creative", [](Scene&) {});
        EXPECT_EQ(menu.caption("Play"), "Arcade");
        if (creative) {
            menu.click("ModeLeft");  // from "never moved" to the last mode
            // The label reads the stored mode before the picker writes it.
            menu.world.frames(2);
            EXPECT_EQ(menu.caption("Play"), "Creative");
        }
        menu.click("Play");
        menu.world.frames(1);
        EXPECT_EQ(menu.world.engine.activeSceneName(), creative ? "Creative" : "Arcade");
    }
}

TEST(PauseMenu, ItsSettingsPageIsKeptInAtsetting) {
    testing_support::Arcade arcade;
    arcade.frames(2);
    arcade.pc().Pause();
    arcade.frames(1);
    GameObject& pause = arcade.object("PauseMenu");
    ASSERT_TRUE(pause.findInChildren("Settings")->getComponent<Button>()->click());
    arcade.frames(1);
    EXPECT_EQ(read(arcade.world.engine.prefs(), keys::atsetting), "true");
    EXPECT_TRUE(arcade.object("PauseSettings").activeSelf());
    EXPECT_FALSE(arcade.object("PauseMain").activeSelf());
    arcade.object("MusicSlider").getComponent<Slider>()->setValue(0.3f);
    EXPECT_FLOAT_EQ(read(arcade.world.engine.prefs(), keys::bgmvolume), 0.3f);
    ASSERT_TRUE(pause.findInChildren("Back")->getComponent<Button>()->click());
    arcade.frames(1);
    EXPECT_EQ(read(arcade.world.engine.prefs(), keys::atsetting), "false");
    EXPECT_TRUE(arcade.object("PauseMain").activeSelf());
}

TEST(PauseMenu, SelfDestructEndsTheRunFromThePause) {
    testing_support::Arcade arcade;
    arcade.frames(2);
    arcade.pc().Pause();
    arcade.frames(1);
    GameObject& pause = arcade.object("PauseMenu");
    ASSERT_TRUE(pause.findInChildren("Self-destruct")->getComponent<Button>()->click());
    arcade.frames(2);
    EXPECT_FALSE(arcade.pc().ispaused);
    EXPECT_FALSE(pause.activeSelf());
    EXPECT_FLOAT_EQ(arcade.pc().health, -10.0f);
    EXPECT_TRUE(arcade.object("GameOver").activeSelf());
}
