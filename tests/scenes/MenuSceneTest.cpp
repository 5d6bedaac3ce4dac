// The real "Menu" scene: its buttons open and close the settings and credits
// pages and record the open panel, the settings page's controls store what
// they change, and the language button switches every text at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "localization/I18nTextTranslator.h"
#include "menus/MenuController.h"
#include "platform/device/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/ArcadeFixture.h"
#include "progression/NewShop.h"
#include "scenes/MenuScene.h"
#include "shared/PrefKeys.h"
#include "support/TestWorld.h"

using namespace platform;
namespace keys = shared::keys;

namespace {

// Runs the menu, and in some tests the arcade scene, from clicks on named buttons to what ends up
// in the preference store and on screen. Menu builds the scene and runs two frames; click()
// presses a button and runs one more, and tests add frames where a change takes longer to show.
// The store belongs to the engine and outlives a reload of the scene, so a test can write keys,
// load "Menu" again and check what the new scene makes of them. ClockAt pins the date for the
// event panel and must be in place before the Menu is built.
struct Menu {
    testing_support::TestWorld world{scenes::buildMenuScene, "Menu"};

    Menu() { world.frames(2); }
    // Returns the first object of that name, hidden ones included. Several pages have their own
    // "Back", so tests look for it under a page with findInChildren instead.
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
    // No frame runs between moving a slider and reading the store: the value has to be written as
    // the slider changes.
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
        // rfind from position 0 can match only at the start, so a result of 0 means the text
        // begins with "Ver ".
        EXPECT_EQ(menu.object("Version").getComponent<Text>()->text.rfind("Ver ", 0), 0u);
        // Empty scenes registered under the mode names let Play switch scenes, and the active name
        // be checked, without building the real ones.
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

namespace {

// What a translated label or button caption asks the language table for.
std::string textId(GameObject& o) {
    // A button carries its translator on a "Text" child, a label such as PlaneName on itself. The
    // id is the lookup key, so unlike the shown text it does not depend on the language.
    GameObject* text = o.child("Text");
    return (text ? *text : o).getComponent<localization::I18nTextTranslator>()->TextId;
}

// Overrides the clock for as long as it lives and clears the override when destroyed, even if a
// test leaves early, so a fixed date cannot leak into later tests. The year is fixed at 2021.
struct ClockAt {
    explicit ClockAt(int month, int day, int hour, int minute, int second) {
        setClockOverride(ticksFromLocalDateTime({2021, month, day, hour, minute, second, 0}));
    }
    ~ClockAt() { setClockOverride(std::nullopt); }
};

}  // namespace

TEST(MenuScene, ThePlanePickerChoosesOnlyOwnedPlanesAndTheShopAgrees) {
    Menu menu;
    PreferenceStore& store = menu.world.engine.prefs();
    // The shop laid out a fresh store; the player then owns spike and its bat skin.
    write(store, keys::BoughtPlanes, "10,101,00,00,00,00,00,0,0");
    // The shop has to open on the string just written, so the scene is loaded again, and the shop
    // is looked up after that to get the new scene's component. In "101" spike owns its first and
    // third skins.
    menu.world.engine.loadScene("Menu");
    menu.world.frames(2);
    auto& shop = *menu.world.scene().findComponent<progression::NewShop>();
    auto buyLabel = [&shop](int plane) {
        GameObject& entry = *shop.ShopScrollView->children().at(static_cast<std::size_t>(plane));
        return textId(*entry.child(progression::NewShop::kBuyButton));
    };
    auto frame = [&shop](int plane) -> GameObject& {
        GameObject& entry = *shop.ShopScrollView->children().at(static_cast<std::size_t>(plane));
        return *entry.child(progression::NewShop::kSelectedFrame);
    };
    struct Step {
        const char* arrow;
        int position;
        const char* plane;  // in use afterwards, and named by the picker
        const char* skin;
    };
    // Positions run from 1 to 3 and wrap both ways. Stepping onto pulse, position 3, stores the
    // position but leaves the plane in use: coming from spike it stays spike, and when Left wraps
    // from 1 to 3 it stays boost.
    for (const Step& s :
         {Step{"PlaneRight", 1, "boost", "boost"}, Step{"PlaneRight", 2, "spike", "spike"},
          Step{"PlaneRight", 3, "spike", "spike"},  // pulse is not owned
          Step{"PlaneRight", 1, "boost", "boost"}, Step{"PlaneLeft", 3, "boost", "boost"}}) {
        SCOPED_TRACE(std::string(s.arrow) + " to " + std::to_string(s.position));
        menu.click(s.arrow);
        menu.world.frames(1);
        EXPECT_EQ(read(store, keys::planenum), s.position);
        EXPECT_EQ(read(store, keys::Plane), s.plane);
        EXPECT_EQ(read(store, keys::Skin), s.skin);
        EXPECT_EQ(textId(menu.object("PlaneName")), s.plane);
        const bool spike = std::string(s.plane) == "spike";
        EXPECT_EQ(buyLabel(0), spike ? "Choose" : "Selected");
        EXPECT_EQ(buyLabel(1), spike ? "Selected" : "Choose");
        EXPECT_EQ(frame(1).activeSelf(), spike);
    }
    // A choice in the shop stands: the picker no longer overrides it.
    menu.click("Shop");
    // The picker still stands at position 3, from the last step, when spike is chosen here. The
    // three frames give it the chance to put its own choice back, and the plane must remain spike.
    shop.OnShopItemBtnClick(1);
    menu.world.frames(3);
    EXPECT_EQ(read(store, keys::Plane), "spike");
    EXPECT_EQ(buyLabel(1), "Selected");
    ASSERT_TRUE(menu.object("ShopPage").findInChildren("Back")->getComponent<Button>()->click());
    menu.world.frames(2);
    EXPECT_EQ(textId(menu.object("PlaneName")), "spike");
}

TEST(MenuScene, TheEventPanelFollowsTheClockAndItsButtonGrantsRedPhoenix) {
    struct Case {
        // A function rather than a ClockAt, so a case overrides the clock when its turn comes.
        // Five ClockAt objects in the table would set their dates while it is built, and the last
        // would win.
        ClockAt (*clock)();
        bool open;
        std::optional<std::string> countdown;
        const char* state;  // the button's text id when the countdown is hidden
    };
    // The event opens at midnight starting 5 February and closes at midnight starting 19 February,
    // both instants included; one second later it has ended. The countdown adds up: 19:54:53 on
    // the 1st plus 3 days is the 4th, plus 4 h 5 m is 23:59:53, plus 7 s is midnight on the 5th.
    const Case cases[] = {
        {[] { return ClockAt(2, 1, 19, 54, 53); }, false, "3d 4h 5m 7s", nullptr},
        {[] { return ClockAt(2, 5, 0, 0, 0); }, true, std::nullopt, "recieve"},
        {[] { return ClockAt(2, 10, 12, 0, 0); }, true, std::nullopt, "recieve"},
        {[] { return ClockAt(2, 19, 0, 0, 0); }, true, std::nullopt, "recieve"},
        {[] { return ClockAt(2, 19, 0, 0, 1); }, false, std::nullopt, "Event ended"},
    };
    for (const Case& c : cases) {
        // Declared before the menu, so the scene is built under the chosen date and destroyed
        // before the override ends. Since C++17 the returned object is built in place; a temporary
        // copy would clear the override in its destructor.
        const ClockAt clock = c.clock();
        Menu menu;
        PreferenceStore& store = menu.world.engine.prefs();
        EXPECT_EQ(read(store, keys::HasIceDragon), "false");
        EXPECT_EQ(read(store, keys::HasRedPhoenix), "false");
        GameObject& receive = menu.object("ReceiveButton");
        SCOPED_TRACE(c.state ? c.state : "countdown");
        EXPECT_EQ(receive.getComponent<Button>()->interactable, c.open);
        EXPECT_EQ(menu.object("CountDownText").activeSelf(), c.countdown.has_value());
        if (c.countdown) {
            EXPECT_EQ(menu.object("CountDownText").getComponent<Text>()->text, *c.countdown);
        }
        EXPECT_EQ(receive.child("Text")->activeSelf(), c.state != nullptr);
        if (c.state) {
            EXPECT_EQ(textId(receive), c.state);
        }
        if (!c.open) {
            EXPECT_FALSE(receive.getComponent<Button>()->click());
            EXPECT_EQ(read(store, keys::HasRedPhoenix), "false");
            continue;
        }
        menu.click("ReceiveButton");
        menu.world.frames(1);
        EXPECT_EQ(read(store, keys::HasRedPhoenix), "true");
        EXPECT_EQ(read(store, keys::Plane), "red phoenix");
        EXPECT_EQ(read(store, keys::Skin), "red phoenix");
        // Red phoenix is the last entry of the layout, so its ownership is the string's final
        // character.
        EXPECT_EQ(read(store, keys::BoughtPlanes).back(), '1');
        EXPECT_FALSE(receive.getComponent<Button>()->interactable);
        EXPECT_EQ(textId(receive), "recieved");
        EXPECT_EQ(textId(menu.object("PlaneName")), "red phoenix");
    }
}

TEST(MenuScene, TheEventPanelKeepsStoredEventKeys) {
    Menu menu;
    PreferenceStore& store = menu.world.engine.prefs();
    write(store, keys::HasIceDragon, "true");
    write(store, keys::HasRedPhoenix, "true");
    menu.world.engine.loadScene("Menu");
    menu.world.frames(2);
    EXPECT_EQ(read(store, keys::HasIceDragon), "true");
    // No ClockAt is used in this test, so the label must hold on whatever date it runs: a stored
    // flag outranks the state of the event.
    EXPECT_EQ(textId(menu.object("ReceiveButton")), "recieved");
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
    // Nothing else resumes the game: the button itself has to lift the pause, set health to -10
    // and bring up the game-over screen within two frames.
    arcade.frames(2);
    EXPECT_FALSE(arcade.pc().ispaused);
    EXPECT_FALSE(pause.activeSelf());
    EXPECT_FLOAT_EQ(arcade.pc().health, -10.0f);
    EXPECT_TRUE(arcade.object("GameOver").activeSelf());
}

TEST(MenuScene, TheRecordToBeatShowsOnTheMainPanelAndInTheArcadeCorner) {
    struct Case {
        const char* language;
        const char* shown;
    };
    for (const Case c : {Case{"en", "Highscore 42"}, Case{"zh", "最高分 42"}}) {
        // Takes the world, not a Menu, so the menu and the arcade can share it. The label is found
        // as a child of HighscoreBack, and the grandparent's name shows where it sits. Without
        // such a label it returns "none", which fails the caller's comparison.
        const auto record = [&c](testing_support::TestWorld& world, const char* parent) {
            // Written after the scene is up, so the label has to follow the stored value; 42.0
            // must show as "42", without decimals.
            shared::write(world.engine.prefs(), keys::Highscore, 42.0f);
            world.frames(2);
            for (const auto& o : world.scene().objects()) {
                if (o->parent() && o->parent()->name == "HighscoreBack") {
                    EXPECT_TRUE(o->activeInHierarchy()) << c.language;
                    EXPECT_EQ(o->parent()->parent()->name, parent) << c.language;
                    return o->getComponent<Text>()->text;
                }
            }
            return std::string("none");
        };
        Menu menu;
        // The menu's language is the button's to change.
        if (read(menu.world.engine.prefs(), keys::language) != c.language) {
            menu.click("LanguageButton");
        }
        EXPECT_EQ(record(menu.world, "MainPanel"), c.shown);
        testing_support::Arcade arcade;
        shared::write(arcade.world.engine.prefs(), keys::language, c.language);
        EXPECT_EQ(record(arcade.world, "GameUI"), c.shown);
    }
}
