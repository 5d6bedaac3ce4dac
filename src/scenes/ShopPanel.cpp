/*
 * Lays out the shop page inside a given panel: a money read-out in the top right corner and a row
 * of cards that scrolls sideways. One card is described as a template and handed, with the
 * catalogue and the row's content object, to a NewShop component that fills the cards. The
 * read-out and the row come first because the shop refers to both. The grid is set up last, since
 * its column count comes from the shop's item list.
 */
#include "scenes/ShopPanel.h"

#include <string>
#include <string_view>

#include "art/ArtNames.h"
#include "art/Palette.h"
#include "platform/core/Scene.h"
#include "platform/render/Animator.h"
#include "platform/render/PictureLibrary.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/ScrollView.h"
#include "progression/NewShop.h"
#include "progression/NoCoinsFlash.h"
#include "progression/ShopCatalogue.h"
#include "scenes/UiBuilder.h"
#include "scoring/coinindicator.h"

namespace scenes {

using namespace platform;
namespace palette = art::palette;
using progression::NewShop;

namespace {

// The row of cards fills the band between the page's title (its top 100
// units) and its Back button (its bottom 84 units), 30 units in from the
// panel's sides: 660 wide in a 720-wide panel, wider in a wider one.
constexpr Vec2 kViewportSize{660.0f, 212.0f};
constexpr float kViewportInset = 30.0f;
// The middle of the band between title and Back button, measured from the panel's centre: (84 -
// 100) / 2 = -8.
constexpr float kViewportY = -8.0f;
constexpr Vec2 kCardSize{150.0f, 202.0f};
// In a 720-wide panel four cards take 4 × 150 + 3 × 12 + 2 × 5 = 646 of the 660 units, so a fifth
// has to be scrolled to.
constexpr float kCardGap = 12.0f;
// Above and below the card this adds up to the viewport's height: 202 + 2 × 5 = 212.
constexpr float kRowPadding = 5.0f;

// A card, measured from its bottom centre (its name and move line from its
// top, its browse buttons from its sides). The browse buttons sit beside the
// picture's box with a gap, so they never cover the plane.
constexpr Vec2 kNameSize{144.0f, 26.0f};
constexpr float kNameFromTop = -4.0f;
constexpr float kNameFont = 19.0f;
constexpr Vec2 kMoveSize{144.0f, 18.0f};
// The name starts 4 units down and is 26 high, so the move line begins right where it ends.
constexpr float kMoveFromTop = -30.0f;
constexpr float kMoveFont = 13.0f;
constexpr Vec2 kBuySize{138.0f, 38.0f};
// From the card's bottom up, the button covers 8 to 46, the price row 50 to 74 and the frame 76 to
// 152. The move line's lower edge is at 202 - 30 - 18 = 154, so making any of these taller means
// moving its neighbours.
constexpr float kBuyY = 8.0f;
constexpr float kBuyFont = 18.0f;
constexpr float kPriceRowY = 50.0f;
constexpr Vec2 kPriceSize{64.0f, 24.0f};
constexpr float kPriceX = 26.0f;
constexpr float kPriceFont = 21.0f;
constexpr Vec2 kCoinSize{22.0f, 22.0f};
// The coin spans -31 to -9 and the price starts at 26 - 32 = -6, which leaves 3 units between
// them.
constexpr float kCoinX = -20.0f;
constexpr Vec2 kFrameSize{136.0f, 76.0f};
constexpr float kFrameY = 76.0f;
constexpr float kFrameWidth = 3.0f;
constexpr Vec2 kPictureSize{84.0f, 68.0f};
// The picture covers 80 to 148, which keeps it 1 unit clear of the frame's 3-unit border at top
// and bottom.
constexpr float kPictureY = 80.0f;
constexpr Vec2 kBrowseSize{22.0f, 40.0f};
// Level with the picture: both have their middle at 114 (94 + 20 and 80 + 34).
constexpr float kBrowseY = 94.0f;
// A browse button ends 3 + 22 = 25 units in from the card's side, and the picture's box starts at
// 75 - 42 = 33.
constexpr float kBrowseInset = 3.0f;
constexpr float kBrowseFont = 28.0f;

constexpr Color kCardColor = palette::skyHigh;
constexpr Color kBuyColor = palette::sun;
constexpr Color kChooseColor = palette::teal;
constexpr Color kSelectedColor = palette::glass;

// The money read-out in the panel's top right corner, level with the title.
constexpr Vec2 kWalletSize{150.0f, 44.0f};
constexpr Vec2 kWalletPosition{-24.0f, -48.0f};
constexpr Vec2 kWalletCoinSize{36.0f, 36.0f};
constexpr Vec2 kWalletMoneySize{106.0f, 40.0f};
// The 36-unit coin and a gap of 8; the money's 106 units then reach exactly to the wallet's right
// edge at 150.
constexpr float kWalletMoneyX = 44.0f;
constexpr float kWalletFont = 30.0f;

// The read-out's answer to a purchase it cannot pay for.
constexpr float kNoCoinsSeconds = 0.5f;
constexpr float kNoCoinsSwing = 10.0f;
constexpr float kNoCoinsShakes = 4.0f;
constexpr Color kNoCoinsColor = palette::threatRed;
// The line that says why, right under the read-out: long enough to read twice,
// and wide enough for the English text at this size.
constexpr std::string_view kNoCoinsText = "Not enough money";
constexpr float kNoCoinsMessageSeconds = 2.0f;
constexpr Vec2 kNoCoinsMessageSize{300.0f, 28.0f};
constexpr float kNoCoinsMessageGap = 0.0f;
constexpr float kNoCoinsMessageFont = 20.0f;
// Lighter than the flash, so it reads on the dark panel.
constexpr Color kNoCoinsMessageColor = palette::coral;

// The y of `position` is where the part's bottom edge sits, not its middle.
Placement fromBottom(Vec2 position, Vec2 size) {
    return Placement::at({0.5f, 0.0f}, position, size);
}

// One shop entry, its parts named as NewShop finds them.
void buildShopEntry(GameObject& root) {
    Scene& scene = root.scene();
    root.addComponent<RectTransform>().sizeDelta = kCardSize;
    auto& face = root.addComponent<UiImage>();
    face.picture = std::string(art::names::panel);
    face.color = kCardColor;

    translatedLabel(scene, root, std::string(NewShop::kNameLabel),
                    Placement::at({0.5f, 1.0f}, {0.0f, kNameFromTop}, kNameSize), "?", kNameFont,
                    palette::cream);
    translatedLabel(scene, root, std::string(NewShop::kMoveLine),
                    Placement::at({0.5f, 1.0f}, {0.0f, kMoveFromTop}, kMoveSize), {}, kMoveFont,
                    palette::cloud);
    label(scene, root, std::string(NewShop::kPriceText),
          fromBottom({kPriceX, kPriceRowY}, kPriceSize), "0", kPriceFont, TextAlignment::MiddleLeft,
          palette::sun);
    translatedButton(scene, root, std::string(NewShop::kBuyButton),
                     fromBottom({0.0f, kBuyY}, kBuySize), std::string(art::names::panel), kBuyColor,
                     "Buy", kBuyFont);
    // The coin is 2 units shorter than the price, so it is raised by half of that, to 51, to share
    // the price's middle line.
    image(scene, root, std::string(NewShop::kCoinIcon),
          fromBottom({kCoinX, kPriceRowY + (kPriceSize.y - kCoinSize.y) / 2.0f}, kCoinSize),
          std::string(art::names::coinCounter))
        .preserveAspect = true;
    GameObject& frame =
        image(scene, root, std::string(NewShop::kSelectedFrame),
              fromBottom({0.0f, kFrameY}, kFrameSize), std::string(art::names::panel), palette::sun)
            .gameObject();
    // A card-coloured panel covers the frame's middle so that only a border shows. With the
    // anchors stretched to the frame's corners, the negative size shrinks it by 3 units a side, to
    // 130 × 70. It must keep the card's own colour to pass for the card.
    image(
        scene, frame, "Inside",
        {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {-2.0f * kFrameWidth, -2.0f * kFrameWidth}},
        std::string(art::names::panel), kCardColor);
    // The picture, name, price and caption are the shop's to fill at every refresh.
    image(scene, root, std::string(NewShop::kPicture), fromBottom({0.0f, kPictureY}, kPictureSize),
          {})
        .preserveAspect = true;
    struct Browse {
        std::string_view name;
        const char* caption;
        Vec2 anchor;
        float x;
    };
    // The two buttons mirror each other: each is anchored to its own side, and the sign of x moves
    // it inward from there.
    for (const Browse& b :
         {Browse{NewShop::kNextSkinButton, "\u203a", {1.0f, 0.0f}, -kBrowseInset},
          Browse{NewShop::kPreviousSkinButton, "\u2039", {0.0f, 0.0f}, kBrowseInset}}) {
        auto& browse = button(
            scene, root, std::string(b.name), Placement::at(b.anchor, {b.x, kBrowseY}, kBrowseSize),
            std::string(art::names::panel), palette::cream, b.caption, kBrowseFont);
        // Dark text, to stand out on the cream button.
        caption(browse).color = palette::ink;
    }
}

}  // namespace

GameObject& buildShopWallet(Scene& scene, GameObject& parent, Vec2 fromTopRight) {
    GameObject& wallet =
        widget(scene, parent, "ShopWallet", Placement::at({1.0f, 1.0f}, fromTopRight, kWalletSize));
    image(scene, wallet, "coin counter", Placement::at({0.0f, 0.5f}, {}, kWalletCoinSize),
          std::string(art::names::coinCounter))
        .preserveAspect = true;
    Text& money = label(scene, wallet, "ShopMoney",
                        Placement::at({0.0f, 0.5f}, {kWalletMoneyX, 0.0f}, kWalletMoneySize), "0",
                        kWalletFont, TextAlignment::MiddleLeft, palette::sun);
    money.gameObject().addComponent<scoring::coinindicator>().text = money;
    // Its top right corner is pinned to the wallet's bottom right corner. The line is 300 units
    // wide against the wallet's 150, so the extra width runs left into the panel instead of past
    // its edge.
    Text& message =
        translatedLabel(scene, wallet, "NotEnoughMoney",
                        {{1.0f, 0.0f},
                         {1.0f, 0.0f},
                         {1.0f, 1.0f},
                         {0.0f, -kNoCoinsMessageGap},
                         kNoCoinsMessageSize},
                        std::string(kNoCoinsText), kNoCoinsMessageFont, kNoCoinsMessageColor);
    message.alignment = TextAlignment::MiddleRight;
    // The shop's handle on the flash: buildShopPanel fetches this Animator from the wallet for
    // NewShop, and NoCoinsFlash holds the same one.
    auto& noCoins = wallet.addComponent<Animator>();
    auto& flash = wallet.addComponent<progression::NoCoinsFlash>();
    flash.message = message.gameObject();
    flash.messageSeconds = kNoCoinsMessageSeconds;
    flash.animator = noCoins;
    flash.target = wallet.getComponent<RectTransform>();
    flash.text = money;
    // Taken from the read-out itself, so the two cannot drift apart when its colour changes.
    flash.restColor = money.color;
    flash.flashColor = kNoCoinsColor;
    flash.seconds = kNoCoinsSeconds;
    flash.amplitude = kNoCoinsSwing;
    flash.shakes = kNoCoinsShakes;
    return wallet;
}

// The returned grid has no cell size, spacing, padding or column count yet; the caller sets them,
// as buildShopPanel does.
GridLayout& buildCardRow(Scene& scene, GameObject& parent, const Placement& placement,
                         Vec2 contentSize) {
    auto& viewport = image(scene, parent, "ShopScrollView", placement,
                           std::string(PictureLibrary::white), palette::ink.withAlpha(0.35f));
    auto& scroll = viewport.gameObject().addComponent<ScrollView>();
    scroll.horizontal = true;
    scroll.vertical = false;
    // Anchor and pivot are both the top left corner, so when the grid resizes the content it grows
    // right and down while the first card stays put. `contentSize` is only the size it starts
    // with.
    GameObject& content =
        widget(scene, viewport.gameObject(), "ShopContent",
               Placement{{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {}, contentSize});
    scroll.content = content.getComponent<RectTransform>();
    auto& grid = content.addComponent<GridLayout>();
    grid.resizeToContent = true;
    return grid;
}

GameObject& buildShopPanel(Scene& scene, GameObject& panel) {
    GameObject& wallet = buildShopWallet(scene, panel, kWalletPosition);

    // Anchored to both sides of the panel, so the width is the panel's less 2 × 30 (720 gives
    // 660), while the height stays at 212.
    GridLayout& grid = buildCardRow(scene, panel,
                                    Placement{{0.0f, 0.5f},
                                              {1.0f, 0.5f},
                                              {0.5f, 0.5f},
                                              {0.0f, kViewportY},
                                              {-2.0f * kViewportInset, kViewportSize.y}},
                                    kViewportSize);
    GameObject& content = grid.gameObject();

    // Created without a parent, so the shop is not part of the panel's tree; callers get this
    // object back, not the panel.
    GameObject& shopObject = scene.createObject("NewShop");
    auto& shop = shopObject.addComponent<progression::NewShop>();
    shop.ShopItemsList = progression::shopCatalogue();
    shop.ItemTemplate = makeTemplate("ShopItem", buildShopEntry);
    shop.ShopScrollView = content;
    // The content's parent is the viewport image that carries the ScrollView.
    shop.viewPortContent = content.parent();
    shop.buycolor = kBuyColor;
    shop.choosecolor = kChooseColor;
    shop.selectedcolor = kSelectedColor;
    shop.NoCoins = wallet.getComponent<Animator>();

    grid.cellSize = kCardSize;
    grid.spacing = {kCardGap, 0.0f};
    // One column for each item keeps all cards in a single row. The list has to be assigned before
    // this line.
    grid.columns = static_cast<int>(shop.ShopItemsList.size());
    grid.padding = {kRowPadding, kRowPadding, kRowPadding, kRowPadding};
    return shopObject;
}

}  // namespace scenes
