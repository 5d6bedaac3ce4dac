#include "scenes/ScoreUi.h"

#include <string>

#include "art/ArtNames.h"
#include "art/Palette.h"
#include "art/Sounds.h"
#include "localization/Fontchanger.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Slider.h"
#include "player/Audiocontroller.h"
#include "scenes/ArcadeTuning.h"
#include "scenes/CoinTemplate.h"
#include "scenes/UiBuilder.h"
#include "scoring/ComboPop.h"
#include "scoring/KillPoints.h"
#include "scoring/PointsPopup.h"

namespace scenes {

using namespace platform;
namespace palette = art::palette;

namespace {

// The first kill of a chain opens a 2.5-second window (3 less one step): time
// enough to line up the next plane; every further kill takes half a second
// off, so a sixth quick kill is the most a chain can hold.
constexpr float kComboWindow = 3.0f;
constexpr float kComboDecrease = 0.5f;
constexpr float kComboFontSize = 34.0f;
// A kill swells the text by this much, and it shrinks back within kPopTime
// real seconds (real time: in slow motion a game-time pop would hang).
constexpr float kPopGrowth = 0.6f;
constexpr float kPopTime = 0.25f;
constexpr float kCoinFontSize = 36.0f;
// A kill's points: a little smaller than the combo text, so the two read as
// one story; they rise about a plane's height on screen and are gone within
// a second of real time, before the next kill of a quick chain piles on.
constexpr float kPopupFontSize = 30.0f;
constexpr Vec2 kPopupSize{120.0f, 44.0f};
constexpr float kPopupRise = 46.0f;
constexpr float kPopupSeconds = 0.9f;

// Gold for a fresh chain, through flame orange to red as the window nears zero.
ColorGradient comboColours() {
    return ColorGradient({{0.0f, palette::threatRed}, {0.5f, palette::flame}, {1.0f, palette::sun}},
                         {{0.0f, 1.0f}});
}

TemplateRef pointsPopupTemplate(GameObject& fontController) {
    const Ref<GameObject> fonts(fontController);
    return makeTemplate("PointsPopup", [fonts](GameObject& root) {
        auto& rect = root.addComponent<RectTransform>();
        rect.anchorAt({0.0f, 0.0f});
        rect.sizeDelta = kPopupSize;
        auto& text = root.addComponent<Text>();
        text.fontSize = kPopupFontSize;
        text.alignment = TextAlignment::MiddleCentre;
        text.color = palette::sun;
        // Digits, not translated, yet in the language's font like the combo.
        root.addComponent<localization::Fontchanger>().fontcontroller = fonts;
        auto& popup = root.addComponent<scoring::PointsPopup>();
        popup.text = text;
        popup.rect = rect;
        popup.color = palette::sun;
        popup.rise = kPopupRise;
        popup.seconds = kPopupSeconds;
    });
}

}  // namespace

scoring::Combo& buildComboUi(Scene& scene, GameObject& canvas, GameObject& player) {
    GameObject& root = widget(scene, canvas, "Combo",
                              Placement::at({0.5f, 1.0f}, {0.0f, -105.0f}, {320.0f, 80.0f}));
    Text& text =
        label(scene, root, "combo text", Placement::at({0.5f, 1.0f}, {0.0f, 0.0f}, {320.0f, 50.0f}),
              "combo X0", kComboFontSize, TextAlignment::MiddleCentre, palette::sun);
    text.gameObject().setActive(false);
    // Not translated, yet in the language's font.
    text.gameObject().addComponent<localization::Fontchanger>().fontcontroller = canvas;

    UiImage& track =
        image(scene, root, "combo slider",
              Placement::at({0.5f, 0.0f}, {0.0f, 4.0f}, {200.0f, 10.0f}), "", palette::panel);
    GameObject& sliderObject = track.gameObject();
    UiImage& fill = image(scene, sliderObject, "Fill", Placement::fill(), "", palette::sun);
    auto& slider = sliderObject.addComponent<Slider>();
    slider.interactable = false;
    slider.fillRect = fill.gameObject().getComponent<RectTransform>();
    sliderObject.setActive(false);

    auto& combo = root.addComponent<scoring::Combo>();
    combo.combotext = text;
    combo.comboslider = slider;
    combo.combotimelimitdefault = kComboWindow;
    combo.combodecrease = kComboDecrease;
    combo.comboslideritem = sliderObject;
    combo.player = player;
    combo.combotextgameobj = text.gameObject();
    combo.combosliderfill = fill.gameObject();
    combo.colorgradient = comboColours();

    auto& pop = root.addComponent<scoring::ComboPop>();
    pop.combo = combo;
    pop.text = text;
    pop.fontSize = kComboFontSize;
    pop.popgrowth = kPopGrowth;
    pop.poptime = kPopTime;
    return combo;
}

scoring::RunTally& buildKillFeedback(GameObject& plane, GameObject& fonts, GameObject& layer,
                                     Camera& camera) {
    auto& tally = plane.addComponent<scoring::RunTally>();
    auto& popups = plane.addComponent<scoring::KillPoints>();
    popups.popupprefab = pointsPopupTemplate(fonts);
    popups.layer = layer;
    popups.camera = camera;
    return tally;
}

CoinUi buildCoinUi(Scene& scene, GameObject& canvas, GameObject& fonts, GameObject& counterParent) {
    UiImage& icon = image(scene, counterParent, "coin counter",
                          Placement::at({0.0f, 0.5f}, {70.0f, 0.0f}, {48.0f, 48.0f}),
                          std::string(art::names::coinCounter));
    icon.preserveAspect = true;
    GameObject& counter = icon.gameObject();
    auto& ring = counter.addComponent<AudioSource>();
    ring.clip = art::sound("coin");
    auto& volume = counter.addComponent<player::Audiocontroller>();
    volume.audioSource = ring;
    volume.defaultVolume = arcade::kEffectsVolume;
    Text& readout = label(scene, counterParent, "money",
                          Placement::at({0.0f, 0.5f}, {128.0f, 0.0f}, {160.0f, 50.0f}), "0",
                          kCoinFontSize, TextAlignment::MiddleLeft, palette::sun);
    readout.gameObject().addComponent<localization::Fontchanger>().fontcontroller = fonts;
    auto& indicator = readout.gameObject().addComponent<scoring::coinindicator>();
    indicator.text = readout;

    // Where the score was shown: the score itself bursts into coins.
    GameObject& spawner = widget(scene, canvas, "coin spawn",
                                 Placement::at({0.5f, 0.5f}, {0.0f, 85.0f}, {10.0f, 10.0f}));
    auto& launcher = spawner.addComponent<scoring::coinspawn>();
    launcher.coinprefab = coinTemplate();
    launcher.target = counter;
    launcher.targetcanvas = canvas;
    return {&counter, &indicator, &launcher};
}

}  // namespace scenes
