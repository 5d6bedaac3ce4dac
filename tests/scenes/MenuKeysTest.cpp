// The game's screens from the keyboard and a pad, through the input phase every
// run uses: on the menu, the arrows move the focus between its buttons, Enter
// presses, Escape backs out of each page, the credits scroll; the pause
// screen and its settings page, the game-over screen and the duel's pause menu
// work the same way; and in flight the keys keep their roles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DebugOverlay.h"
#include "app/InputRouting.h"
#include "menus/MenuController.h"
#include "platform/device/Desktop.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "player/Playercontroller.h"
#include "scenes/ArcadeScene.h"
#include "scenes/LocalMultiplayerScene.h"
#include "scenes/MenuScene.h"
#include "shared/PrefKeys.h"
#include "shared/SceneNames.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// A real scene with the input phase of a real run: keys pressed by name reach
// the menus first, then what they leave reaches the game.
struct Screens {
    testing_support::TestWorld world;
    app::InputRouting routing;
    app::DebugOverlay overlay;
    std::vector<std::string> keys;

    Screens(void (*build)(Scene&), const char* name) : world(build, name) {
        world.engine.inputPhase = [this] {
            for (const auto& k : keys) world.engine.input().pressKey(k);
            keys.clear();
            routing.route(world.engine, overlay);
        };
        settle();
    }
    // Past the moment after a screen opens in which its press keys press nothing.
    void settle() { world.frames(static_cast<int>(FocusNavigator::kOpenGuardSeconds * 60.0) + 2); }
    void press(const std::string& key) {
        keys.push_back(key);
        world.frames(1);
    }
    void press(std::initializer_list<const char*> sequence) {
        for (const char* key : sequence) press(key);
    }
    GameObject& object(const std::string& name) {
        for (const auto& o : world.scene().objects()) {
            if (o->name == name) return *o;
        }
        throw std::logic_error(name);
    }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    // The focused widget of the top-most panel that shows its ring.
    std::string focused() {
        std::string name;
        for (const auto& o : world.scene().objects()) {
            const auto* scope = o->getComponent<FocusScope>();
            if (scope && o->activeInHierarchy() && scope->ringShown()) {
                name = scope->focused()->gameObject().name;
            }
        }
        return name;
    }
    player::Playercontroller& pc() {
        return *world.scene().findComponent<player::Playercontroller>();
    }
};

struct Menu : Screens {
    Menu() : Screens(scenes::buildMenuScene, "Menu") {}
    const std::string& panel() {
        return world.scene().findComponent<menus::MenuController>()->currentPanel;
    }
};

struct Arcade : Screens {
    Arcade() : Screens(scenes::buildArcadeScene, "Arcade") {}
};

}  // namespace

TEST(MenuKeys, ArrowsWalkTheMainPanelAndEnterPressesWhatIsFocused) {
    Menu m;
    EXPECT_EQ(m.focused(), "");
    // The first key shows the focus on the play button.
    m.press("Down");
    EXPECT_EQ(m.focused(), "Play");
    struct Step {
        const char* key;
        const char* to;
    };
    for (const Step& s :
         {Step{"Left", "ModeLeft"}, Step{"Right", "Play"}, Step{"Right", "ModeRight"},
          Step{"Left", "Play"}, Step{"Down", "Local Multiplayer"}, Step{"Down", "Settings"},
          Step{"Left", "Shop"}, Step{"Right", "Settings"}, Step{"Right", "Credits"},
          // Up from the right of the bottom row: the mode arrow on that side is
          // nearest in line.
          Step{"Pad 1 Dpup", "ModeRight"}, Step{"Up", "Quit"}, Step{"Down", "Credits"},
          Step{"Pad 1 Dpleft", "Settings"}, Step{"Up", "Local Multiplayer"}, Step{"Up", "Play"}}) {
        m.press(s.key);
        EXPECT_EQ(m.focused(), s.to) << s.key;
    }
    // Enter on an arrow of the mode picker steps the mode, as a click does,
    // and the pad's A on the play button starts the mode it names.
    PreferenceStore& prefs = m.world.engine.prefs();
    const int mode = shared::read(prefs, shared::keys::gamemodenum);
    m.press({"Right", "Return"});
    EXPECT_NE(shared::read(prefs, shared::keys::gamemodenum), mode);
    const std::string named = shared::read(prefs, shared::keys::gamemodeplayerpref);
    m.world.engine.registerScene(named, [](Scene&) {});
    m.press({"Left", "Pad 1 A"});
    EXPECT_EQ(m.world.engine.activeSceneName(), named);
}

TEST(MenuKeys, EnterOpensEachPageAndEscapeOrBComesBackToItsButton) {
    struct Case {
        std::vector<const char*> reach;  // from the play button
        const char* page;
        const char* record;
        const char* back;
    };
    for (const Case& c : {Case{{"Down", "Down", "Left"}, "ShopPage", "shop", "Escape"},
                          Case{{"Down", "Down"}, "SettingsPage", "settings", "Pad 1 B"},
                          Case{{"Down", "Down", "Right"}, "CreditsPage", "credits", "Escape"},
                          Case{{"Left", "Up"}, "GiftPage", "gift", "Escape"}}) {
        Menu m;
        m.press("Down");
        for (const char* key : c.reach) m.press(key);
        const std::string opener = m.focused();
        m.press("Return");
        EXPECT_TRUE(m.shown(c.page)) << c.page;
        EXPECT_FALSE(m.shown("MainPanel")) << c.page;
        EXPECT_EQ(m.panel(), c.record);
        // The page has the focus now; the main panel's buttons are out of reach.
        EXPECT_NE(m.focused(), opener) << c.page;
        m.press(c.back);
        EXPECT_FALSE(m.shown(c.page)) << c.page;
        EXPECT_TRUE(m.shown("MainPanel")) << c.page;
        EXPECT_EQ(m.panel(), "menu") << c.page;
        EXPECT_EQ(m.focused(), opener) << c.page;
        // Escape on the main panel goes nowhere.
        m.press("Escape");
        EXPECT_TRUE(m.shown("MainPanel")) << c.page;
    }
}

TEST(MenuKeys, TheSettingsPageSlidersMoveFromTheKeyboard) {
    Menu m;
    m.press({"Down", "Down", "Down", "Return"});
    ASSERT_TRUE(m.shown("SettingsPage"));
    m.settle();
    // The page opens on its first widget, the music slider at the top.
    auto* music = m.object(m.focused()).getComponent<Slider>();
    ASSERT_NE(music, nullptr) << m.focused();
    const float before = shared::read(m.world.engine.prefs(), shared::keys::bgmvolume);
    m.press({"Right", "Right"});
    EXPECT_NEAR(shared::read(m.world.engine.prefs(), shared::keys::bgmvolume),
                before + 2.0f / FocusNavigator::kSliderSteps, 1e-5f);
    // Down to the power button's side, and Enter cycles it.
    for (int i = 0; i < 3 && m.focused() != "ControlsButton"; ++i) m.press("Down");
    ASSERT_EQ(m.focused(), "ControlsButton");
    m.press("Return");
    m.world.frames(1);
    EXPECT_EQ(shared::read(m.world.engine.prefs(), shared::keys::control), "left");
}

TEST(MenuKeys, TheQuitButtonEndsTheRunOnDesktop) {
    Menu m;
    ASSERT_TRUE(isDesktop());
    EXPECT_FALSE(m.world.engine.quitRequested());
    ASSERT_TRUE(m.object("Quit").getComponent<Button>()->click());
    EXPECT_TRUE(m.world.engine.quitRequested());
}

TEST(PauseKeys, EscapePausesArrowsWalkThePauseScreenAndEscapeBacksOutStepByStep) {
    Arcade a;
    a.press("Escape");
    ASSERT_TRUE(a.pc().ispaused);
    EXPECT_FLOAT_EQ(a.world.engine.time().timeScale, 0.0f);
    // The key that paused shows the focus on the resume button, as soon as
    // the pause screen has settled on its page.
    a.settle();
    EXPECT_EQ(a.focused(), "Resume");
    a.press("Down");
    EXPECT_EQ(a.focused(), "Settings");
    a.press("Return");
    EXPECT_TRUE(a.shown("PauseSettings"));
    EXPECT_FALSE(a.shown("PauseMain"));
    EXPECT_EQ(shared::read(a.world.engine.prefs(), shared::keys::atsetting), "true");
    // Escape on the settings page goes back to the pause screen, not to the game.
    a.press("Escape");
    EXPECT_TRUE(a.shown("PauseMain"));
    EXPECT_TRUE(a.pc().ispaused);
    EXPECT_EQ(a.focused(), "Settings");
    // Escape on the pause screen resumes, once.
    a.press("Pad 1 B");
    EXPECT_FALSE(a.pc().ispaused);
    EXPECT_FALSE(a.shown("PauseMenu"));
    // And pauses again from play.
    a.press("Escape");
    EXPECT_TRUE(a.pc().ispaused);
    // The pause screen remembers where the focus was; restart is below it.
    a.settle();
    EXPECT_EQ(a.focused(), "Settings");
    a.press({"Down", "Return"});
    a.world.frames(1);
    EXPECT_FALSE(a.pc().ispaused);
    EXPECT_FALSE(a.shown("PauseMenu"));
    EXPECT_GT(a.world.engine.time().timeScale, 0.0f);
}

TEST(PauseKeys, InFlightTheKeysKeepTheirRoles) {
    Arcade a;
    shared::write(a.world.engine.prefs(), shared::keys::Plane, "boost");
    a.pc().energyrecovery = 0.0f;
    // Arrows steer (the keyboard holds the stick) and pass through untouched.
    a.world.engine.input().setHeldStick(1, {0.0f, 1.0f});
    a.press({"Up", "Down", "Left", "Right"});
    EXPECT_FALSE(a.pc().ispaused);
    EXPECT_FLOAT_EQ(a.world.engine.time().timeScale, 1.0f);
    EXPECT_GT(a.pc().gameObject().getComponent<Rigidbody>()->velocity().y, 0.0f);
    // A and Space are the move.
    a.press("Pad 1 A");
    EXPECT_FLOAT_EQ(a.pc().energy, 0.0f);
}

TEST(GameOverKeys, TheGameOverScreenTakesTheKeysAndEnterRestarts) {
    Arcade a;
    a.pc().health = -1.0f;
    a.world.frames(2);
    ASSERT_TRUE(a.shown("GameOver"));
    // The move key still pressed as the plane went down restarts nothing.
    a.press({"Pad 1 A", "Space", "Return"});
    EXPECT_TRUE(a.shown("GameOver"));
    EXPECT_EQ(a.world.engine.activeSceneName(), shared::kArcade);
    a.settle();
    a.press("Down");
    EXPECT_EQ(a.focused(), "Restart");
    a.press("Right");
    EXPECT_EQ(a.focused(), "Menu");
    a.press({"Left", "Return"});
    a.world.frames(1);
    EXPECT_EQ(a.world.engine.activeSceneName(), shared::kArcade);
    EXPECT_FALSE(a.shown("GameOver"));
}

TEST(DuelKeys, PlayerOnesPauseMenuTakesOnlyPlayerOnesKeys) {
    Screens d(scenes::buildLocalMultiplayerScene, "Local Multiplayer");
    shared::write(d.world.engine.prefs(), shared::keys::Plane, "boost");
    std::vector<player::Playercontroller*> pilots;
    for (const auto& o : d.world.scene().objects()) {
        if (auto* pc = o->getComponent<player::Playercontroller>()) pilots.push_back(pc);
    }
    ASSERT_EQ(pilots.size(), 2u);
    for (auto* p : pilots) p->energyrecovery = 0.0f;
    d.press("Escape");
    d.settle();
    ASSERT_TRUE(pilots[0]->ispaused);
    EXPECT_EQ(d.focused(), "Resume");
    // Return is player 2's move, menu or not.
    d.press("Return");
    EXPECT_FLOAT_EQ(pilots[1]->energy, 0.0f);
    EXPECT_TRUE(pilots[0]->ispaused);
    // Player 1's own move key presses the focused button.
    d.press("Space");
    EXPECT_FALSE(pilots[0]->ispaused);
    EXPECT_FLOAT_EQ(pilots[0]->energy, 100.0f);
}

TEST(MenuKeys, TheCreditsScrollFromTheKeyboardAndThenReachBack) {
    Menu m;
    m.press({"Down", "Down", "Down", "Right", "Return"});
    ASSERT_TRUE(m.shown("CreditsPage"));
    m.settle();
    const RectTransform& text = *m.object("CreditsText").getComponent<RectTransform>();
    const float top = text.anchoredPosition.y;
    m.press("Down");
    EXPECT_GT(text.anchoredPosition.y, top);
    // Down until the end of the credits, then on to Back, which leaves.
    for (int i = 0; i < 200 && m.focused() != "Back"; ++i) m.press("Down");
    ASSERT_EQ(m.focused(), "Back");
    m.press("Return");
    EXPECT_TRUE(m.shown("MainPanel"));
}
