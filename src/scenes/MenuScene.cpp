#include "scenes/MenuScene.h"

#include <string>

#include "art/ArtNames.h"
#include "art/Palette.h"
#include "localization/Fontchanger.h"
#include "localization/Fontcontroller.h"
#include "localization/I18nTextTranslator.h"
#include "localization/languagebuttoncontroller.h"
#include "localization/scrollviewtranslator.h"
#include "menus/MenuController.h"
#include "menus/MenuInitiation.h"
#include "menus/VersionNum.h"
#include "platform/device/Desktop.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/PictureLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerBlocker.h"
#include "platform/ui/ScrollView.h"
#include "player/controlsetting.h"
#include "progression/BannerAdScript.h"
#include "progression/GameModeSelect.h"
#include "progression/NewShop.h"
#include "progression/RewardedAdsScript.h"
#include "progression/RewardedButtonTimer.h"
#include "scenes/AdLayer.h"
#include "scenes/DrawOrder.h"
#include "scenes/MenuScenePlanes.h"
#include "scenes/SceneBasics.h"
#include "scenes/ShopPanel.h"
#include "scenes/UiBuilder.h"
#include "scenes/VolumeSettings.h"
#include "scoring/coinindicator.h"
#include "shared/ObjectNames.h"
#include "shared/PrefKeys.h"
#include "shared/SceneNames.h"

namespace scenes {

using namespace platform;
namespace palette = art::palette;

namespace {

// The pages that show the banner strip along the bottom (50 high) sit this
// far above the centre, so the strip never covers their lower edge.
constexpr Vec2 kPanelSize{560.0f, 380.0f};
constexpr float kPanelLift = 16.0f;
// The shop's row of plane cards wants most of the screen: 40 units short of
// each side (720 wide at 16:9, more cards in view on a wider screen).
constexpr Placement kShopPanel{{0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f}, {}, {-80.0f, 420.0f}};
constexpr Vec2 kRowLabelSize{180.0f, 50.0f};
constexpr float kRowLabelX = -150.0f;
constexpr float kRowControlX = 90.0f;
constexpr float kCaptionSize = 30.0f;
// The settings page's rows, from the panel's centre: clear of the title
// above (its lower edge 90 up) and of the back button below (106 down).
constexpr float kMusicRowY = 60.0f;
constexpr float kSoundRowY = 12.0f;
constexpr float kControlsRowY = -46.0f;
// Small captions that say what a button is for, where its own label names only
// a value (a side, a language's letter); kept above the settings page's back
// button.
constexpr float kSmallCaptionSize = 18.0f;
constexpr float kControlsCaptionY = -82.0f;
constexpr Vec2 kRowCaptionSize{200.0f, 24.0f};
constexpr Vec2 kLanguageCaptionCorner{96.0f, -40.0f};
constexpr Vec2 kLanguageCaptionSize{120.0f, 32.0f};
// The way out, last in the top-right corner's stack under the wallet and the
// highscore, clear of the title and of the event panel below.
constexpr Vec2 kQuitCorner{-24.0f, -134.0f};
constexpr Vec2 kQuitSize{130.0f, 44.0f};
constexpr float kQuitText = 24.0f;
// What 16:9 shows at the camera's height: the plane at x = -10.5 (1.9 wide
// each side) needs 12.4 and a margin, and the sky (20 tall) still covers a
// 4:3 view.
constexpr float kMenuViewHalfWidth = 13.3f;

void buildBackdrop(Scene& scene) {
    Camera& camera = skyCamera(scene, {0.0f, 0.0f}, 8.0f);
    // The plane at the left edge stays in view on a 4:3 screen too.
    camera.minHalfWidth = kMenuViewHalfWidth;
    GameObject& cameraObject = camera.gameObject();
    for (int i = 0; i < 3; ++i) {
        GameObject& cloud = scene.createObject("Cloud");
        cloud.transform().setPosition(Vec2{-10.0f + 10.0f * i, 4.5f - 7.0f * (i % 2)});
        cloud.addComponent<SpriteRenderer>("sky/cloud" + std::to_string(i), Vec2{6.0f, 3.0f});
    }
    GameObject& plane = scene.createObject("Plane");
    plane.transform().setPosition(Vec2{-10.5f, -1.5f});
    plane.transform().setRotation(12.0f);
    // The plane the player flies, in its skin; any skin the pictures do not
    // know (a damaged save) shows the first plane instead.
    std::string picture = art::names::plane(read(scene.engine().prefs(), shared::keys::Skin));
    if (!PictureLibrary::shared().has(picture)) picture = art::names::plane("boost");
    plane.addComponent<SpriteRenderer>(picture, Vec2{3.8f, 1.86f}).sortingOrder = order::kMenuPlane;
    addMusic(cameraObject, "menu", 0.7f);
}

// A modal page over the main panel: a dimmed backdrop that takes every
// pointer, a panel with its title, and a back button that returns to the menu.
GameObject& modalPanel(Scene& scene, GameObject& canvas, GameObject& mainPanel,
                       menus::MenuController& record, const std::string& name,
                       const std::string& titleId,
                       const Placement& placement = Placement::at({0.5f, 0.5f}, {0.0f, kPanelLift},
                                                                  kPanelSize)) {
    GameObject& page = widget(scene, canvas, name, Placement::fill());
    image(scene, page, "Dim", Placement::fill(), "white", palette::ink.withAlpha(0.45f))
        .gameObject()
        .addComponent<PointerBlocker>();
    auto& panel =
        image(scene, page, "Panel", placement, "ui/panel", palette::night.withAlpha(0.92f));
    translatedLabel(scene, panel.gameObject(), "Title",
                    Placement::at({0.5f, 1.0f}, {0.0f, -40.0f}, {400.0f, 60.0f}), titleId, 40.0f,
                    palette::cream);
    auto& back = translatedButton(scene, panel.gameObject(), "Back",
                                  Placement::at({0.5f, 0.0f}, {0.0f, 24.0f}, {200.0f, 60.0f}),
                                  "ui/panel", palette::coral, "Back", 28.0f);
    back.onClick.add([&page, &mainPanel, &record] {
        page.setActive(false);
        mainPanel.setActive(true);
        record.Menu();
    });
    keyboardPanel(page).back = back;
    page.setActive(false);
    return panel.gameObject();
}

void buildSettings(Scene& scene, GameObject& panel) {
    buildVolumeSettings(scene, panel, {kRowLabelX, kRowControlX, kMusicRowY, kSoundRowY});

    translatedLabel(scene, panel, "ControlsLabel",
                    Placement::at({0.5f, 0.5f}, {kRowLabelX, kControlsRowY}, kRowLabelSize),
                    "Controls", kCaptionSize, palette::cream);
    auto& side = translatedButton(
        scene, panel, "ControlsButton",
        Placement::at({0.5f, 0.5f}, {kRowControlX, kControlsRowY}, {220.0f, 56.0f}), "ui/panel",
        palette::glass, "automatic", 26.0f);
    auto& control = side.gameObject().addComponent<player::controlsetting>();
    control.buttontext = caption(side).gameObject();
    side.onClick.add([&control] { control.Changecontrol(); });
    // The button names a side, not what it sets: say it under the row's title.
    translatedLabel(scene, panel, "ControlsCaption",
                    Placement::at({0.5f, 0.5f}, {kRowLabelX, kControlsCaptionY}, kRowCaptionSize),
                    "Power button side", kSmallCaptionSize, palette::cream.withAlpha(0.8f));
}

// The gift page: the chest, the time to the next gift or the invitation to
// watch, all kept above the banner strip.
void buildGift(Scene& scene, GameObject& panel, GameObject& wallet) {
    auto& chest = button(scene, panel, std::string(shared::names::kChestButton),
                         Placement::at({0.5f, 0.5f}, {0.0f, 22.0f}, {150.0f, 120.0f}),
                         std::string(art::names::giftChest), palette::cream);
    chest.gameObject().getComponent<UiImage>()->preserveAspect = true;
    auto& video = chest.gameObject().addComponent<progression::RewardedAdsScript>();
    video.coinIndicator = wallet;
    auto& timer = chest.gameObject().addComponent<progression::RewardedButtonTimer>();
    timer.button = chest;
    const Ref<progression::RewardedAdsScript> chestVideo(video);
    const Ref<progression::RewardedButtonTimer> chestTimer(timer);
    chest.onClick.add([chestVideo, chestTimer] {
        if (chestVideo) chestVideo->ShowRewardedVideo();
        if (chestTimer) chestTimer->ButtonClick();
    });
    // The caption rides on the timer, so both go when the chest is ready.
    Text& wait =
        label(scene, panel, "Timer", Placement::at({0.5f, 0.5f}, {0.0f, -88.0f}, {460.0f, 34.0f}),
              "", 30.0f, TextAlignment::MiddleCentre, palette::sun);
    translatedLabel(scene, wait.gameObject(), "Caption",
                    Placement{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.0f}, {}, {460.0f, 28.0f}},
                    "Next gift in", 22.0f, palette::cream);
    timer.timerText = wait;
    Text& invite = translatedLabel(scene, panel, "WatchAd",
                                   Placement::at({0.5f, 0.5f}, {0.0f, -70.0f}, {460.0f, 60.0f}),
                                   "Watch ad", 24.0f, palette::sun);
    timer.watchad = invite.gameObject();
}

// The credits scroll between the title and the back button; their six
// leading line feeds keep the first heading in view at the start, and the bar
// beside them shows there is more below.
void buildCredits(Scene& scene, GameObject& panel, GameObject& fontController) {
    auto& view =
        widget(scene, panel, "Scroll", Placement::at({0.5f, 0.5f}, {0.0f, -5.0f}, {480.0f, 190.0f}))
            .addComponent<ScrollView>();
    view.fitContentToText = true;
    auto& track = image(scene, panel, "ScrollBar",
                        Placement::at({0.5f, 0.5f}, {252.0f, -5.0f}, {8.0f, 190.0f}), "ui/bar",
                        palette::ink.withAlpha(0.5f));
    view.verticalBar = image(scene, track.gameObject(), "Thumb", Placement::fill(), "ui/bar",
                             palette::cream.withAlpha(0.8f))
                           .gameObject()
                           .getComponent<RectTransform>();
    auto& text = label(scene, view.gameObject(), "CreditsText",
                       Placement{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {}, {0.0f, 900.0f}}, "",
                       18.0f, TextAlignment::UpperCentre, palette::cream);
    text.wrap = true;
    view.content = text.gameObject().getComponent<RectTransform>();
    auto& credits = text.gameObject().addComponent<localization::scrollviewtranslator>();
    credits.text = text;
    credits.fontcontroller = fontController;
}

}  // namespace

void buildMenuScene(Scene& scene) {
    // First, so the first-run settings are in place before anything reads them.
    scene.createObject("MenuInitiation").addComponent<menus::MenuInitiation>();
    buildBackdrop(scene);

    GameObject& canvas = scene.createObject(std::string(shared::names::kCanvas));
    canvas.addComponent<Canvas>();
    canvas.addComponent<localization::Fontcontroller>();
    auto& record = canvas.addComponent<menus::MenuController>();
    record.canvas = canvas;

    GameObject& main = widget(scene, canvas, "MainPanel", Placement::fill());
    label(scene, main, "Title", Placement::at({0.5f, 1.0f}, {0.0f, -50.0f}, {420.0f, 110.0f}),
          "Skylull", 96.0f, TextAlignment::MiddleCentre, palette::cream)
        .fontFamily = "Comfortaa";
    auto& play = translatedButton(scene, main, "Play",
                                  Placement::at({0.5f, 0.5f}, {0.0f, 5.0f}, {300.0f, 84.0f}),
                                  "ui/panel", palette::sun, "Play", 38.0f);
    // The mode picker: the play button names the mode it starts, the arrows
    // beside it switch between "Arcade" and "Creative".
    auto& modes = play.gameObject().addComponent<progression::GameModeSelect>();
    modes.playbuttontext = caption(play).gameObject();
    play.onClick.add([&modes] { modes.play(); });
    keyboardPanel(main, &play);
    struct Arrow {
        const char* name;
        const char* glyph;
        float x;
        void (progression::GameModeSelect::*step)();
    };
    for (const Arrow& a :
         {Arrow{"ModeLeft", "<", -190.0f, &progression::GameModeSelect::clickleft},
          Arrow{"ModeRight", ">", 190.0f, &progression::GameModeSelect::clickright}}) {
        auto& arrow =
            button(scene, main, a.name, Placement::at({0.5f, 0.5f}, {a.x, 5.0f}, {64.0f, 64.0f}),
                   "ui/knob", palette::cream, a.glyph, 34.0f);
        caption(arrow).color = palette::ink;
        arrow.onClick.add([&modes, a] { (modes.*a.step)(); });
    }
    // Two players on one screen; the mode picker offers only the one-player
    // modes, so the duel has its own way in.
    auto& duel = translatedButton(scene, main, "Local Multiplayer",
                                  Placement::at({0.5f, 0.5f}, {0.0f, -80.0f}, {300.0f, 56.0f}),
                                  "ui/panel", palette::glass, "Local Multiplayer", 26.0f);
    caption(duel).color = palette::ink;
    duel.onClick.add([&scene] { scene.engine().loadScene(shared::kLocalMultiplayer); });

    GameObject& settingsPanel = modalPanel(scene, canvas, main, record, "SettingsPage", "Settings");
    buildSettings(scene, settingsPanel);
    GameObject& creditsPanel = modalPanel(scene, canvas, main, record, "CreditsPage", "Credits");
    GameObject& giftPanel = modalPanel(scene, canvas, main, record, "GiftPage", "Free gift");
    GameObject& shopPanel = modalPanel(scene, canvas, main, record, "ShopPage", "Shop", kShopPanel);
    const Ref<progression::NewShop> shop(
        *buildShopPanel(scene, shopPanel).getComponent<progression::NewShop>());
    buildPlanePicker(scene, main, shop);
    buildNewPlaneEvent(scene, main, shop);
    buildCredits(scene, creditsPanel, canvas);

    struct Opener {
        const char* name;
        float x;
        GameObject* page;
        void (menus::MenuController::*record)();
    };
    for (const Opener& o :
         {Opener{"Shop", -220.0f, shopPanel.parent(), &menus::MenuController::Shop},
          Opener{"Settings", 0.0f, settingsPanel.parent(), &menus::MenuController::Settings},
          Opener{"Credits", 220.0f, creditsPanel.parent(), &menus::MenuController::Credits}}) {
        auto& opener = translatedButton(
            scene, main, o.name, Placement::at({0.5f, 0.5f}, {o.x, -160.0f}, {200.0f, 60.0f}),
            "ui/panel", palette::cream, o.name, 28.0f);
        caption(opener).color = palette::ink;
        opener.onClick.add([&record, &main, o] {
            main.setActive(false);
            o.page->setActive(true);
            (record.*o.record)();
        });
    }

    auto& language = button(scene, main, "LanguageButton",
                            Placement::at({0.0f, 1.0f}, {24.0f, -24.0f}, {64.0f, 64.0f}), "ui/knob",
                            palette::cream, "A", 34.0f);
    Text& languageText = caption(language);
    languageText.color = palette::ink;
    auto& toggle = language.gameObject().addComponent<localization::languagebuttoncontroller>();
    toggle.fontcontroller = canvas;
    toggle.text = languageText;
    language.onClick.add([&toggle] { toggle.Changelanguage(); });
    // The button shows the letter of a language; beside it, what it switches.
    // On a dark backing: the clouds drift behind this corner.
    auto& tag = image(scene, main, "LanguageCaption",
                      Placement::at({0.0f, 1.0f}, kLanguageCaptionCorner, kLanguageCaptionSize),
                      "ui/panel", palette::night.withAlpha(0.8f));
    translatedLabel(scene, tag.gameObject(), "Text", Placement::fill(), "Language",
                    kSmallCaptionSize, palette::cream);

    // Desktop programs offer their own way out; the store is saved as at any exit.
    if (isDesktop()) {
        auto& quit = translatedButton(scene, main, "Quit",
                                      Placement::at({1.0f, 1.0f}, kQuitCorner, kQuitSize),
                                      "ui/panel", palette::cream, "Quit", kQuitText);
        caption(quit).color = palette::ink;
        quit.onClick.add([&scene] { scene.engine().quit(); });
    }

    GameObject& wallet = widget(scene, main, "Wallet",
                                Placement::at({1.0f, 1.0f}, {-24.0f, -24.0f}, {200.0f, 60.0f}));
    image(scene, wallet, "coin counter", Placement::at({0.0f, 0.5f}, {0.0f, 0.0f}, {48.0f, 48.0f}),
          std::string(art::names::coinCounter))
        .preserveAspect = true;
    Text& money =
        label(scene, wallet, "money", Placement::at({0.0f, 0.5f}, {58.0f, 0.0f}, {140.0f, 50.0f}),
              "0", 34.0f, TextAlignment::MiddleLeft, palette::sun);
    money.gameObject().addComponent<scoring::coinindicator>().text = money;
    // The record to beat, under the wallet, backed like the pickers' panels
    // so that it reads over the clouds.
    GameObject& best = image(scene, main, "HighscoreBack",
                             Placement::at({1.0f, 1.0f}, {-24.0f, -90.0f}, {200.0f, 36.0f}),
                             "ui/panel", palette::night.withAlpha(0.8f))
                           .gameObject();
    translatedLabel(scene, best, std::string(shared::names::kRangeText), Placement::fill(),
                    std::string(localization::I18nTextTranslator::kHighscoreId), 22.0f,
                    palette::sun);

    Text& version =
        label(scene, main, "Version", Placement::at({1.0f, 0.0f}, {-16.0f, 6.0f}, {140.0f, 26.0f}),
              "", 18.0f, TextAlignment::MiddleRight, palette::cream.withAlpha(0.8f));
    version.gameObject().addComponent<menus::VersionNum>().versionText = version;

    auto& gift = translatedButton(scene, main, std::string(shared::names::kGiftButton),
                                  Placement::at({0.0f, 1.0f}, {24.0f, -100.0f}, {150.0f, 56.0f}),
                                  "ui/panel", palette::sun, "Gift", 26.0f);
    caption(gift).color = palette::ink;
    image(scene, gift.gameObject(), "Icon",
          Placement::at({0.0f, 0.5f}, {8.0f, 0.0f}, {40.0f, 40.0f}),
          std::string(art::names::giftChest))
        .preserveAspect = true;
    GameObject* giftPage = giftPanel.parent();
    gift.onClick.add([&record, &main, giftPage] {
        main.setActive(false);
        giftPage->setActive(true);
        record.Gift();
    });
    buildGift(scene, giftPanel, money.gameObject());

    auto& banner = scene.createObject("BannerAd").addComponent<progression::BannerAdScript>();
    const Ref<menus::MenuController> panels(record);
    banner.panel = [panels] { return panels ? panels->currentPanel : std::string(); };
    buildAdLayer(scene);
}

}  // namespace scenes
