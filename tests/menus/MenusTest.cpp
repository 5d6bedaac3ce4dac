// The menu's small behaviours in a real engine: the first-run settings and
// the reset switch, the pause that remembers its speed, the settings page
// kept in "atsetting", the volume sliders and the version label.
#include <gtest/gtest.h>

#include <string>

#include "localization/I18n.h"
#include "menus/MenuInitiation.h"
#include "menus/Pausecontroller.h"
#include "menus/Settingscontroller.h"
#include "menus/Settingsmenucontroller.h"
#include "menus/VersionNum.h"
#include "platform/core/Scene.h"
#include "platform/device/Version.h"
#include "platform/engine/Engine.h"
#include "shared/PrefKeys.h"
#include "support/TestWorld.h"

using namespace platform;
namespace keys = shared::keys;
using testing_support::TestWorld;

namespace {

// Read by menuWithInitiation each time it builds the scene. A test has to set it before the world
// is created, and the value carries over to later tests unless it is changed back.
bool resetSwitch = false;

// Serves as the setup of the "Menu" scene and runs again for each later load of that name, which
// gives every load a fresh MenuInitiation.
void menuWithInitiation(Scene& scene) {
    scene.createObject("MenuInit").addComponent<menus::MenuInitiation>().reset = resetSwitch;
}

}  // namespace

TEST(MenuInitiation, WritesTheFirstRunSettingsOnceAndAlwaysRestoresNormalSpeed) {
    resetSwitch = false;
    TestWorld w(menuWithInitiation, "Menu");
    PreferenceStore& store = w.engine.prefs();
    w.frames(1);
    EXPECT_EQ(read(store, keys::language), "en");
    EXPECT_EQ(read(store, keys::atsetting), "false");
    EXPECT_FLOAT_EQ(read(store, keys::bgmvolume), 0.5f);
    EXPECT_FLOAT_EQ(read(store, keys::sfxvolume), 0.5f);
    EXPECT_EQ(read(store, keys::control), "automatic");
    EXPECT_EQ(read(store, keys::gamemodeplayerpref), "Arcade");
    // This value marks the first run as done. Later starts leave the settings alone, which is why
    // the changed volume and language below survive.
    EXPECT_FLOAT_EQ(read(store, keys::menuinit), 1.0f);

    // Back from a game left in slow motion, with settings changed since.
    write(store, keys::bgmvolume, 0.9f);
    write(store, keys::language, "zh");
    // The speed is handled apart from the settings: it must return to 1 on the second start,
    // although the defaults are not written again.
    w.engine.time().timeScale = 0.1f;
    w.engine.loadScene("Menu");
    w.frames(2);
    EXPECT_FLOAT_EQ(w.engine.time().timeScale, 1.0f);
    EXPECT_FLOAT_EQ(read(store, keys::bgmvolume), 0.9f);
    EXPECT_EQ(read(store, keys::language), "zh");
}

TEST(MenuInitiation, TheFirstRunReloadsTheTextsInEnglish) {
    resetSwitch = false;
    TestWorld w(menuWithInitiation, "Menu");
    PreferenceStore& store = w.engine.prefs();
    // Removes any mark of an earlier run, so the next start counts as the first. It has to come
    // before the language is stored, or it would erase that too.
    w.engine.prefs().deleteAll();
    write(store, keys::language, "zh");
    localization::I18n::LoadLanguage(store);
    // Guards the final check: if both languages had the same text for Play, the test would pass
    // without any reload. Stored preferences alone would not do, as the table changes only when it
    // is loaded.
    ASSERT_NE(localization::I18n::Fields(store).at("Play"), "Play");
    w.engine.loadScene("Menu");
    w.frames(2);
    EXPECT_EQ(localization::I18n::Fields(store).at("Play"), "Play");
}

TEST(MenuInitiation, TheResetSwitchClearsTheWholeSaveOnEveryStart) {
    resetSwitch = true;
    TestWorld w(menuWithInitiation, "Menu");
    PreferenceStore& store = w.engine.prefs();
    w.frames(1);
    // Money is not one of the first-run settings, so its absence after the restart shows that the
    // whole store was cleared. The volume, 0.9 before and 0.5 after, shows that the defaults are
    // written after the clearing and not before it.
    write(store, keys::money, 500);
    write(store, keys::bgmvolume, 0.9f);
    w.engine.loadScene("Menu");
    w.frames(2);
    EXPECT_FALSE(store.hasKey(keys::money.name));
    EXPECT_FLOAT_EQ(read(store, keys::bgmvolume), 0.5f);
    EXPECT_FLOAT_EQ(read(store, keys::menuinit), 1.0f);
    // Put back so that the switch does not clear the store in a later test that builds this scene.
    resetSwitch = false;
}

TEST(Pausecontroller, ResumesAtTheSpeedOfTheFirstPause) {
    TestWorld w;
    GameObject& panel = w.scene().createObject("PauseMenu");
    panel.setActive(false);
    auto& pause = w.scene().createObject("Pause").addComponent<menus::Pausecontroller>();
    pause.pausemenu = panel;
    w.frames(1);
    // A speed other than 1, so that returning to the remembered speed can be told from a plain
    // reset to normal speed.
    w.engine.time().timeScale = 0.4f;
    pause.pausegame(true);
    w.frames(1);
    EXPECT_FLOAT_EQ(w.engine.time().timeScale, 0.0f);
    EXPECT_TRUE(panel.activeSelf());
    // Pausing again while paused changes nothing remembered.
    pause.pausegame(true);
    w.frames(1);
    // The field reads 0 while paused, so the 0.4 to return to is kept elsewhere. If the second
    // pause had stored the current speed, resuming would leave the game standing at 0.
    EXPECT_FLOAT_EQ(pause.timescale, 0.0f);
    pause.pausegame(false);
    w.frames(1);
    EXPECT_FLOAT_EQ(w.engine.time().timeScale, 0.4f);
    EXPECT_FALSE(panel.activeSelf());
}

TEST(Settingsmenucontroller, OnlyTheExactTrueOpensTheSettingsPage) {
    struct Case {
        const char* stored;  // nullptr: never stored
        bool settings;
    };
    // The comparison is exact, so "True" with a capital does not count. An absent key behaves like
    // "false" and shows the main page.
    for (const Case& c :
         {Case{"true", true}, Case{"True", false}, Case{"false", false}, Case{nullptr, false}}) {
        // A new world for each case, so no stored value or page state carries over.
        TestWorld w;
        if (c.stored) write(w.engine.prefs(), keys::atsetting, c.stored);
        GameObject& main = w.scene().createObject("Main");
        GameObject& settings = w.scene().createObject("Settings");
        auto& menu = w.scene().createObject("Menu").addComponent<menus::Settingsmenucontroller>();
        menu.Mainmenu = main;
        menu.Settingmenu = settings;
        w.frames(1);
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        EXPECT_EQ(settings.activeSelf(), c.settings);
        // Exactly one of the two pages is active in each case.
        EXPECT_EQ(main.activeSelf(), !c.settings);
    }
    TestWorld w;
    // Neither page is assigned and no frame is run, so this part checks only the stored value,
    // which must be written within the call itself.
    auto& menu = w.scene().createObject("Menu").addComponent<menus::Settingsmenucontroller>();
    menu.changetosetting(true);
    EXPECT_EQ(read(w.engine.prefs(), keys::atsetting), "true");
    menu.changetosetting(false);
    EXPECT_EQ(read(w.engine.prefs(), keys::atsetting), "false");
    // The name is used as the key as it stands, with no list of allowed settings.
    menu.setfloatstat("anything", 2.5f);
    EXPECT_FLOAT_EQ(w.engine.prefs().getFloat("anything"), 2.5f);
}

TEST(Settingscontroller, SlidersStartAtTheStoredVolumesAndStoreEveryMove) {
    TestWorld w;
    // Only the sound volume is stored, which leaves the music slider to show what happens with an
    // absent key.
    write(w.engine.prefs(), keys::sfxvolume, 0.25f);
    auto& music = w.scene().createObject("Music").addComponent<Slider>();
    auto& sound = w.scene().createObject("Sound").addComponent<Slider>();
    auto& settings = w.scene().createObject("Settings").addComponent<menus::Settingscontroller>();
    settings.bgm = music;
    settings.sfx = sound;
    // Moves the slider off 0 first, so that the 0 read after the frame must have been set from the
    // preferences and is not just a starting value.
    music.setValue(0.7f);
    w.frames(1);
    // No stored music volume reads 0.
    EXPECT_FLOAT_EQ(music.value(), 0.0f);
    EXPECT_FLOAT_EQ(sound.value(), 0.25f);
    // Each handler stores its own volume at once, without a frame in between, and leaves the other
    // untouched.
    settings.changebgm(0.8f);
    settings.changesfx(0.1f);
    EXPECT_FLOAT_EQ(read(w.engine.prefs(), keys::bgmvolume), 0.8f);
    EXPECT_FLOAT_EQ(read(w.engine.prefs(), keys::sfxvolume), 0.1f);
}

TEST(VersionNum, ShowsVerAndTheGamesVersion) {
    TestWorld w;
    auto& text = w.scene().createObject("Version").addComponent<Text>();
    // The text sits on another object and is linked through versionText; the label does not search
    // its own object for one.
    w.scene().createObject("Label").addComponent<menus::VersionNum>().versionText = text;
    w.frames(1);
    // The expected number is taken from versionString, so a new game version needs no change here.
    EXPECT_EQ(text.text, "Ver " + std::string(versionString()));
}
