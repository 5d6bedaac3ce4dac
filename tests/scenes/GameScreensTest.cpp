// What "Arcade" lays over play follows the language: the numbers it shows
// are drawn in the language's font, and the pause menu's settings page says
// which language the device reports and sets how solid the stick is drawn.
// The game-over screen sums the run.
#include "scenes/GameScreens.h"

#include <gtest/gtest.h>

#include <string>

#include "localization/I18n.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/UiImage.h"
#include "player/ArcadeFixture.h"
#include "player/StickOpacity.h"
#include "scoring/ShotDown.h"
#include "shared/PrefKeys.h"

using namespace platform;

namespace {

TEST(GameScreens, UntranslatedNumbersFollowTheLanguagesFont) {
    for (const char* language : {"zh", "en"}) {
        testing_support::Arcade arcade;
        shared::write(arcade.world.engine.prefs(), shared::keys::language, language);
        // Shown on their own occasions; here all at once.
        for (const char* hidden : {"GameOver", "CoinCount", "combo text", "Xval", "Yval"}) {
            arcade.object(hidden).setActive(true);
        }
        arcade.frames(2);
        for (const char* number : {"Score", "money", "combo text", "Xval", "Yval"}) {
            EXPECT_EQ(arcade.object(number).getComponent<Text>()->fontFamily,
                      fontFamilyForLanguage(language))
                << number << " in " << language;
        }
    }
}

TEST(GameScreens, ThePauseSettingsPageShowsTheDevicesLanguage) {
    testing_support::Arcade arcade;
    // The game's own language does not change what the device reports.
    shared::write(arcade.world.engine.prefs(), shared::keys::language, "zh");
    shared::write(arcade.world.engine.prefs(), shared::keys::atsetting, "true");
    arcade.frames(1);
    arcade.pc().Pause();
    arcade.frames(2);
    ASSERT_TRUE(arcade.object("PauseSettings").activeInHierarchy());
    const std::string shown = arcade.object("LanguageCode").getComponent<Text>()->text;
    EXPECT_EQ(shown, localization::I18n::GetLanguage());
    EXPECT_FALSE(shown.empty());
}

TEST(GameScreens, ThePauseSettingsPageSetsHowSolidTheStickIsDrawn) {
    testing_support::Arcade arcade;
    PreferenceStore& store = arcade.world.engine.prefs();
    shared::write(store, shared::keys::atsetting, "true");
    arcade.frames(1);
    arcade.pc().Pause();
    arcade.frames(2);
    auto* slider = arcade.object("StickSlider").getComponent<Slider>();
    ASSERT_NE(slider, nullptr);
    // Shown full while nothing is stored, and showing it stores nothing.
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_FALSE(shared::has(store, shared::keys::stickopacity));
    const float ringAlpha = arcade.object("Ring").getComponent<UiImage>()->color.a;
    const float knobAlpha = arcade.object("Handle").getComponent<UiImage>()->color.a;

    slider->setValue(0.5f);
    arcade.frames(1);
    EXPECT_FLOAT_EQ(shared::read(store, shared::keys::stickopacity), 0.5f);
    EXPECT_FLOAT_EQ(arcade.object("Ring").getComponent<UiImage>()->color.a, ringAlpha * 0.5f);
    EXPECT_FLOAT_EQ(arcade.object("Handle").getComponent<UiImage>()->color.a, knobAlpha * 0.5f);

    // A stored value the slider cannot give is drawn at the faintest, never invisible.
    shared::write(store, shared::keys::stickopacity, 0.0f);
    arcade.frames(1);
    EXPECT_FLOAT_EQ(arcade.object("Ring").getComponent<UiImage>()->color.a,
                    ringAlpha * player::StickOpacity::kFaintest);
}

}  // namespace

namespace {

std::string summaryNumber(testing_support::Arcade& arcade, const char* cell) {
    for (const auto& o : arcade.world.scene().objects()) {
        if (o->name == "Number" && o->parent() && o->parent()->name == cell) {
            return o->getComponent<Text>()->text;
        }
    }
    return "no " + std::string(cell);
}

TEST(GameScreens, TheGameOverScreenSumsTheKillsTheLongestChainAndEveryCoinTheRunPays) {
    testing_support::Arcade arcade;
    arcade.frames(1);
    auto& pc = arcade.pc();
    // A chain of three (1 + 2 + 3) and a ram that ends it (1): 7 points.
    for (const char* credit : {"bullet", "missile", "bullet", "player"}) {
        testing_support::shootDown(arcade, credit);
        arcade.frames(1);
    }
    pc.selfDestruct();
    arcade.frames(2);
    ASSERT_TRUE(pc.gameoverobjects->activeSelf());
    EXPECT_EQ(summaryNumber(arcade, "Kills"), "4");
    EXPECT_EQ(summaryNumber(arcade, "BestCombo"), "3");
    EXPECT_EQ(summaryNumber(arcade, "RunCoins"), "7");

    // Continued, the run goes on: two more kills in a chain (1 + 2), then the
    // second game over pays the 3 new points and the doubling all 10 again.
    pc.continueGame();
    for (const char* credit : {"bullet", "bullet"}) {
        testing_support::shootDown(arcade, credit);
        arcade.frames(1);
    }
    pc.selfDestruct();
    arcade.frames(2);
    pc.payCoins(pc.runScore());
    arcade.frames(1);
    EXPECT_EQ(pc.score, 10);
    EXPECT_EQ(summaryNumber(arcade, "Kills"), "6");
    EXPECT_EQ(summaryNumber(arcade, "BestCombo"), "3");
    EXPECT_EQ(summaryNumber(arcade, "RunCoins"), "20");
}

}  // namespace
