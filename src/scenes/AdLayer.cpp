/*
 * Lays the house ad and the bottom banner on a canvas of their own and hands the pieces to a
 * HouseAdScreen component on that canvas. buildAdLayer makes the canvas and the screen first,
 * because the later steps fill in the screen's fields. buildHouseAd then builds the full-canvas
 * ad: a card with the plane's picture and its offer, plus a countdown and a close button in the
 * corners. Only layout and wiring happen here; texts that start blank, such as the price and the
 * seconds, are left to the screen.
 */
#include "scenes/AdLayer.h"

#include "art/ArtNames.h"
#include "art/Palette.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerBlocker.h"
#include "progression/HouseAdScreen.h"
#include "scenes/DrawOrder.h"
#include "scenes/UiBuilder.h"
#include "shared/ObjectNames.h"

namespace scenes {

using namespace platform;
namespace palette = art::palette;

namespace {

// The banner's strip: the usual full-banner shape, at the canvas's bottom
// edge. Screens that show it keep their
// buttons above kBannerSize.y.
constexpr Vec2 kBannerSize{468.0f, 50.0f};
// The stack is tight: the offer reaches from 30 to 110 units above the card's bottom, and the
// picture starts at 330 / 2 + 20 - 146 / 2 = 112. Change one height and the others have to move.
constexpr Vec2 kCardSize{560.0f, 330.0f};
// The plane's picture keeps the art's width to height.
constexpr Vec2 kPictureSize{300.0f, 146.0f};
constexpr Vec2 kCornerButton{56.0f, 56.0f};

void buildHouseAd(Scene& scene, GameObject& canvas, progression::HouseAdScreen& screen) {
    auto& backdrop = image(scene, canvas, "HouseAd", Placement::fill(), "white", palette::skyHigh);
    // The backdrop fills the canvas, so clicks and touches beside the card stop here too.
    backdrop.gameObject().addComponent<PointerBlocker>();
    GameObject& ad = backdrop.gameObject();
    GameObject& card = image(scene, ad, "Card", Placement::at({0.5f, 0.5f}, {}, kCardSize),
                             "ui/panel", palette::night.withAlpha(0.95f))
                           .gameObject();
    translatedLabel(scene, card, "Title",
                    Placement::at({0.5f, 1.0f}, {0.0f, -36.0f}, {480.0f, 50.0f}), "HouseAdTitle",
                    34.0f, palette::sun);
    auto& picture =
        image(scene, card, "Picture", Placement::at({0.5f, 0.5f}, {0.0f, 20.0f}, kPictureSize),
              art::names::plane("boost"));
    picture.preserveAspect = true;

    // Name, coin and price share one parent, so the screen can treat the offer as a single object.
    GameObject& offer =
        widget(scene, card, "Offer", Placement::at({0.5f, 0.0f}, {0.0f, 30.0f}, {480.0f, 80.0f}));
    Text& name = translatedLabel(scene, offer, "PlaneName",
                                 Placement::at({0.5f, 1.0f}, {0.0f, -4.0f}, {480.0f, 40.0f}), "",
                                 30.0f, palette::cream);
    // Coin and price sit side by side around the middle: the coin spans -56 to -24, the price box
    // -20 to 80, which leaves a gap of 4.
    image(scene, offer, "Coin", Placement::at({0.5f, 0.0f}, {-40.0f, 4.0f}, {32.0f, 32.0f}),
          std::string(art::names::coinCounter))
        .preserveAspect = true;
    Text& price =
        label(scene, offer, "Price", Placement::at({0.5f, 0.0f}, {30.0f, 4.0f}, {100.0f, 34.0f}),
              "", 28.0f, TextAlignment::MiddleLeft, palette::sun);

    // The countdown in the top-left corner, the close button in the top-right,
    // as the player knows them from video ads.
    auto& ring =
        image(scene, ad, "Countdown", Placement::at({0.0f, 1.0f}, {20.0f, -20.0f}, kCornerButton),
              "ui/knob", palette::cream);
    Text& countdown = label(scene, ring.gameObject(), "Seconds", Placement::fill(), "", 28.0f,
                            TextAlignment::MiddleCentre, palette::ink);
    // No click handler is added here; the button reaches the screen through closeButton.
    auto& close = button(scene, ad, std::string(shared::names::kCloseAd),
                         Placement::at({1.0f, 1.0f}, {-20.0f, -20.0f}, kCornerButton), "ui/knob",
                         palette::coral, "X", 28.0f);

    // Keys and a pad close the ad too, and never reach the menu behind it.
    keyboardPanel(ad, &close).back = close;
    screen.adPanel = ad;
    screen.picture = picture;
    screen.offer = offer;
    // The name is passed as its translator, the price as plain Text. This relies on
    // translatedLabel putting the translator on the label's own object.
    screen.planeName = name.gameObject().getComponent<localization::I18nTextTranslator>();
    screen.price = price;
    screen.countdown = countdown;
    screen.closeButton = close;
}

}  // namespace

void buildAdLayer(Scene& scene) {
    GameObject& canvas = scene.createObject("AdCanvas");
    canvas.addComponent<Canvas>().sortingOrder = order::kAdCanvas;
    auto& screen = canvas.addComponent<progression::HouseAdScreen>();

    auto& banner =
        image(scene, canvas, "Banner", Placement::at({0.5f, 0.0f}, {0.0f, 0.0f}, kBannerSize),
              "ui/panel", palette::sun);
    translatedLabel(scene, banner.gameObject(), "BannerText", Placement::fill(), "Banner", 20.0f,
                    palette::ink);
    screen.banner = banner.gameObject();
    buildHouseAd(scene, canvas, screen);
}

}  // namespace scenes
