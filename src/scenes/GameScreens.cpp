#include "scenes/GameScreens.h"

#include "art/Palette.h"
#include "localization/Fontchanger.h"
#include "localization/I18nTextTranslator.h"
#include "menus/FloatSettingSlider.h"
#include "menus/Settingsmenucontroller.h"
#include "platform/ui/PointerBlocker.h"
#include "platform/ui/Slider.h"
#include "player/DuelResult.h"
#include "player/StickOpacity.h"
#include "progression/GameOverBanner.h"
#include "progression/RewardedAdsButton.h"
#include "scenes/UiBuilder.h"
#include "scenes/VolumeSettings.h"
#include "scoring/RunSummary.h"
#include "shared/ObjectNames.h"
#include "shared/PrefKeys.h"

namespace scenes {

using namespace platform;
namespace palette = art::palette;

namespace {

// The pause menu's column of four ends above its two corner buttons even
// where it has only half the screen's width ("Local Multiplayer").
constexpr Vec2 kButtonSize{300.0f, 56.0f};
constexpr float kButtonGap = 64.0f;
constexpr float kFirstPauseRow = 84.0f;
// Its corner buttons fit side by side in that half too.
constexpr Vec2 kCornerSize{172.0f, 54.0f};
constexpr float kCornerInset = 20.0f;
constexpr float kCornerText = 20.0f;
constexpr float kButtonText = 30.0f;
// The pause pages' titles, narrow enough for that half too.
constexpr Vec2 kTitleSize{360.0f, 80.0f};
constexpr float kTitleY = 156.0f;
// Between the sound row and the back button of the settings page.
// The settings page's rows, from the panel's centre.
constexpr float kMusicRow = 80.0f;
constexpr float kSoundRow = 30.0f;
constexpr float kStickRow = -20.0f;
constexpr float kLanguageRow = -68.0f;
// A caption of 180 and a slider of 200 side by side fit the 400 units of
// half a screen.
constexpr float kRowLabelX = -105.0f;
constexpr float kRowSliderX = 95.0f;
constexpr float kRowSliderWidth = 200.0f;
// The game-over screen's buttons go in two rows of two, the rewards over
// restart and menu, so the lower row stays clear of the banner strip along
// the bottom edge.
constexpr float kOverColumn = 160.0f;
constexpr Vec2 kOverButtonSize{300.0f, 56.0f};
constexpr float kRewardRow = -78.0f;
constexpr float kLeaveRow = kRewardRow - 66.0f;
// Above the buttons, from the top: the title, the score, the highscore, the
// run's summary and the wallet the payout pours into, stacked tight enough
// to fit the 450 units of a wide screen.
constexpr float kOverTitleRow = 168.0f;
constexpr float kOverScoreRow = 110.0f;
constexpr float kOverHighscoreRow = 72.0f;
constexpr float kSummaryRow = 24.0f;
constexpr float kWalletRow = -24.0f;
// The summary's three cells, each a caption over its number.
constexpr float kSummaryColumn = 210.0f;
constexpr Vec2 kSummaryCell{200.0f, 52.0f};
constexpr float kSummaryCaption = 20.0f;
constexpr float kSummaryNumber = 30.0f;

// A dimmed backdrop that keeps taps away from the game beneath.
GameObject& backdrop(Scene& scene, GameObject& canvas, const char* name,
                     const Placement& area = Placement::fill()) {
    auto& dim = image(scene, canvas, name, area, "", palette::ink.withAlpha(0.55f));
    dim.gameObject().addComponent<PointerBlocker>();
    return dim.gameObject();
}

Button& menuButton(Scene& scene, GameObject& parent, const char* name, const char* textId, float y,
                   Color colour) {
    return translatedButton(scene, parent, name,
                            Placement::at({0.5f, 0.5f}, {0.0f, y}, kButtonSize), "ui/panel", colour,
                            textId, kButtonText);
}

}  // namespace

GameObject& buildPauseMenu(Scene& scene, GameObject& canvas, player::Playercontroller& pc,
                           const Placement& area) {
    GameObject& pause = backdrop(scene, canvas, "PauseMenu", area);
    // Two pages, the open one remembered in "atsetting".
    GameObject& main = widget(scene, pause, "PauseMain", Placement::fill());
    GameObject& settings = widget(scene, pause, "PauseSettings", Placement::fill());
    auto& pages = pause.addComponent<menus::Settingsmenucontroller>();
    pages.Mainmenu = main;
    pages.Settingmenu = settings;

    translatedLabel(scene, main, "Title", Placement::at({0.5f, 0.5f}, {0.0f, kTitleY}, kTitleSize),
                    "Paused", 56.0f, palette::cream);
    Button& resume = menuButton(scene, main, "Resume", "Resume", kFirstPauseRow, palette::sun);
    resume.onClick.add([&pc] { pc.Resume(); });
    // Back on the pause screen is resuming, as the pause key does.
    keyboardPanel(main, &resume).back = resume;
    menuButton(scene, main, "Settings", "Settings", kFirstPauseRow - kButtonGap, palette::cream)
        .onClick.add([&pages] { pages.changetosetting(true); });
    menuButton(scene, main, "Restart", "Restart", kFirstPauseRow - 2 * kButtonGap, palette::cream)
        .onClick.add([&pc] { pc.reloadscene(); });
    menuButton(scene, main, "Menu", "Menu", kFirstPauseRow - 3 * kButtonGap, palette::cream)
        .onClick.add([&pc] { pc.menuscene(); });
    // Ending the run on purpose (and cashing in its coins) sits apart in the
    // corner, out of the way of the buttons that carry on.
    translatedButton(scene, main, "Self-destruct",
                     Placement::at({1.0f, 0.0f}, {-kCornerInset, kCornerInset}, kCornerSize),
                     "ui/panel", palette::coral, "Self-destruct", kCornerText)
        .onClick.add([&pc] {
            pc.Resume();
            pc.selfDestruct();
        });
    // Leaving the game from its in-game menu, in the opposite corner.
    translatedButton(scene, main, "Leave game",
                     Placement::at({0.0f, 0.0f}, {kCornerInset, kCornerInset}, kCornerSize),
                     "ui/panel", palette::cream, "Leave game", kCornerText)
        .onClick.add([&pages] { pages.returntogame(); });

    translatedLabel(scene, settings, "Title",
                    Placement::at({0.5f, 0.5f}, {0.0f, kTitleY}, kTitleSize), "Settings", 56.0f,
                    palette::cream);
    const SettingsRows rows{kRowLabelX, kRowSliderX, kMusicRow, kSoundRow, kRowSliderWidth};
    buildVolumeSettings(scene, settings, rows);
    // How solid the floating stick is drawn, the one setting stored through
    // the page's setfloatstat.
    Slider& stick = settingsSliderRow(scene, settings, "Stick", rows, kStickRow);
    stick.setMinValue(player::StickOpacity::kFaintest);
    auto& stickSetting = stick.gameObject().addComponent<menus::FloatSettingSlider>();
    stickSetting.slider = stick;
    stickSetting.settingsmenu = pages;
    stickSetting.playerprefkey = std::string(shared::keys::stickopacity.name);
    // Under the volumes, the language the device reports, where a player
    // looking for the game's language turns first.
    translatedLabel(scene, settings, "LanguageLabel",
                    Placement::at({0.5f, 0.5f}, {kRowLabelX, kLanguageRow}, {180.0f, 36.0f}),
                    "Language", 26.0f, palette::cream);
    translatedLabel(scene, settings, "LanguageCode",
                    Placement::at({0.5f, 0.5f}, {kRowSliderX, kLanguageRow}, {180.0f, 36.0f}),
                    std::string(localization::I18nTextTranslator::kISOCodeId), 26.0f, palette::sun);
    Button& back = menuButton(scene, settings, "Back", "Back", -120.0f, palette::coral);
    back.onClick.add([&pages] { pages.changetosetting(false); });
    keyboardPanel(settings, &back).back = back;
    pause.setActive(false);
    return pause;
}

GameScreens buildGameScreens(Scene& scene, GameObject& canvas, player::Playercontroller& pc) {
    GameObject& pause = buildPauseMenu(scene, canvas, pc);
    GameObject& over = backdrop(scene, canvas, "GameOver");
    translatedLabel(scene, over, "Title",
                    Placement::at({0.5f, 0.5f}, {0.0f, kOverTitleRow}, {600.0f, 72.0f}),
                    "Game Over", 60.0f, palette::coral);
    // Named as the translator expects of texts that append a stored number.
    translatedLabel(scene, over, std::string(shared::names::kRangeText),
                    Placement::at({0.5f, 0.5f}, {0.0f, kOverScoreRow}, {600.0f, 44.0f}), "Score",
                    36.0f, palette::cream);
    Text& highscore = translatedLabel(
        scene, over, std::string(shared::names::kRangeText),
        Placement::at({0.5f, 0.5f}, {0.0f, kOverHighscoreRow}, {600.0f, 36.0f}),
        std::string(localization::I18nTextTranslator::kHighscoreId), 28.0f, palette::sun);
    GameObject& coins = widget(scene, over, "CoinCount",
                               Placement::at({0.5f, 0.5f}, {0.0f, kWalletRow}, {300.0f, 44.0f}));
    coins.setActive(false);
    Button& restart =
        translatedButton(scene, over, "Restart",
                         Placement::at({0.5f, 0.5f}, {-kOverColumn, kLeaveRow}, kOverButtonSize),
                         "ui/panel", palette::sun, "Restart", kButtonText);
    restart.onClick.add([&pc] { pc.reloadscene(); });
    Button& menu = translatedButton(
        scene, over, "Menu", Placement::at({0.5f, 0.5f}, {kOverColumn, kLeaveRow}, kOverButtonSize),
        "ui/panel", palette::cream, "Menu", kButtonText);
    menu.onClick.add([&pc] { pc.menuscene(); });
    keyboardPanel(over, &restart);
    over.setActive(false);

    return {&pause, &over, &highscore.gameObject(), &coins, &restart, &menu};
}

void buildRunSummary(Scene& scene, const GameScreens& screens, GameObject& fonts,
                     scoring::RunTally& tally, scoring::coinspawn& payout) {
    GameObject& row = widget(
        scene, *screens.gameoverobjects, "RunSummary",
        Placement::at({0.5f, 0.5f}, {0.0f, kSummaryRow}, {3.0f * kSummaryColumn, kSummaryCell.y}));
    struct Cell {
        const char* name;
        const char* captionId;
        float x;
        Text* number;
    };
    Cell cells[] = {{"Kills", "Kills", -kSummaryColumn, nullptr},
                    {"BestCombo", "Best combo", 0.0f, nullptr},
                    {"RunCoins", "Coins earned", kSummaryColumn, nullptr}};
    for (Cell& c : cells) {
        GameObject& cell =
            widget(scene, row, c.name, Placement::at({0.5f, 0.5f}, {c.x, 0.0f}, kSummaryCell));
        translatedLabel(scene, cell, "Caption",
                        Placement::at({0.5f, 1.0f}, {}, {kSummaryCell.x, kSummaryCaption}),
                        c.captionId, kSummaryCaption, palette::cream);
        c.number = &label(scene, cell, "Number",
                          Placement::at({0.5f, 0.0f}, {}, {kSummaryCell.x, kSummaryNumber}), "0",
                          kSummaryNumber, TextAlignment::MiddleCentre, palette::sun);
        // Numbers, not translated, yet in the language's font.
        c.number->gameObject().addComponent<localization::Fontchanger>().fontcontroller = fonts;
    }
    auto& summary = row.addComponent<scoring::RunSummary>();
    summary.tally = tally;
    summary.payout = payout;
    summary.killstext = *cells[0].number;
    summary.bestcombotext = *cells[1].number;
    summary.coinstext = *cells[2].number;
}

void buildRewardButtons(Scene& scene, const GameScreens& screens, player::Playercontroller& pc,
                        GameObject& banner) {
    GameObject& over = *screens.gameoverobjects;
    Button& resume =
        translatedButton(scene, over, std::string(shared::names::kContinueButton),
                         Placement::at({0.5f, 0.5f}, {-kOverColumn, kRewardRow}, kOverButtonSize),
                         "ui/panel", palette::teal, "Continue", kButtonText);
    Button& twice =
        translatedButton(scene, over, std::string(shared::names::kDoubleCoinsButton),
                         Placement::at({0.5f, 0.5f}, {kOverColumn, kRewardRow}, kOverButtonSize),
                         "ui/panel", palette::gold, "Double coins", kButtonText);
    auto& rewards = resume.gameObject().addComponent<progression::RewardedAdsButton>();
    rewards.continueButton = resume.gameObject();
    rewards.doubleCoinsButton = twice.gameObject();
    rewards.Player = pc.gameObject();
    rewards.GameOverBanner = banner;
    auto& bannerAd = *banner.getComponent<progression::GameOverBanner>();
    const Ref<progression::GameOverBanner> shownBanner(bannerAd);
    const auto hide = [shownBanner] {
        if (shownBanner) shownBanner->hideAd();
    };
    const Ref<progression::RewardedAdsButton> video(rewards);
    resume.onClick.add([video, hide] {
        hide();
        if (video) video->ShowRewardedVideo(false);
    });
    twice.onClick.add([video] {
        if (video) video->ShowRewardedVideo(true);
    });
    screens.restart->onClick.add(hide);
    screens.menu->onClick.add(hide);
}

DuelOver buildDuelOver(Scene& scene, GameObject& canvas, player::Playercontroller& pc) {
    GameObject& over = backdrop(scene, canvas, "GameOver");
    translatedLabel(scene, over, "Title",
                    Placement::at({0.5f, 0.5f}, {0.0f, 150.0f}, {600.0f, 90.0f}), "Game Over",
                    64.0f, palette::coral);
    Text& winner = translatedLabel(scene, over, "Winner",
                                   Placement::at({0.5f, 0.5f}, {0.0f, 70.0f}, {600.0f, 60.0f}),
                                   player::DuelResult::kDraw, 44.0f, palette::cream);
    Button& restart = menuButton(scene, over, "Restart", "Restart", -40.0f, palette::sun);
    restart.onClick.add([&pc] { pc.reloadscene(); });
    keyboardPanel(over, &restart);
    menuButton(scene, over, "Menu", "Menu", -40.0f - kButtonGap, palette::cream).onClick.add([&pc] {
        pc.menuscene();
    });
    over.setActive(false);
    return {&over, &winner};
}

}  // namespace scenes
