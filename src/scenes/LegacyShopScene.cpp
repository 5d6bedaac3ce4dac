#include "scenes/LegacyShopScene.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "art/ArtNames.h"
#include "art/Palette.h"
#include "localization/Fontcontroller.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
#include "progression/NoCoinsFlash.h"
#include "progression/ShopItemFitter.h"
#include "scenes/SceneBasics.h"
#include "scenes/ShopPanel.h"
#include "scenes/UiBuilder.h"
#include "scoring/coinindicator.h"
#include "shared/ObjectNames.h"
#include "shared/PlaneCatalogue.h"

namespace scenes {

using namespace platform;
namespace palette = art::palette;
using progression::Shop;

namespace {

// The older shop's items in the order of its flag string; the current shop's
// upgrade reads the flags in exactly this order.
constexpr std::array<std::string_view, 4> kItems{"boost", "spike", "pulse", "spike DX"};

// The page: title band on top, the row of cards below it, the read-out in the corner.
constexpr Vec2 kTitleSize{500.0f, 70.0f};
constexpr float kTitleY = -44.0f;
constexpr float kTitleFont = 44.0f;
constexpr Vec2 kViewportSize{760.0f, 240.0f};
constexpr float kViewportY = -30.0f;
constexpr float kCardGap = 14.0f;
constexpr float kRowPadding = 8.0f;

// A card, measured from its bottom centre in fractions of the fitter's cell,
// so it keeps its shape whatever size the fitter gives it. The browse buttons
// sit beside the picture's box with a gap, so they never cover the plane.
constexpr Vec2 kNameSize{0.96f, 0.14f};
constexpr float kNameFont = 17.0f;
constexpr Vec2 kMoveSize{0.96f, 0.1f};
constexpr float kMoveY = 0.76f;
constexpr float kMoveFont = 12.0f;
constexpr Vec2 kPictureSize{0.52f, 0.28f};
constexpr float kPictureY = 0.44f;
constexpr Vec2 kFrameSize{0.9f, 0.34f};
constexpr float kFrameY = 0.41f;
constexpr float kFrameWidth = 3.0f;
constexpr Vec2 kPriceSize{0.44f, 0.13f};
constexpr float kPriceX = 0.14f;
constexpr float kPriceRowY = 0.26f;
constexpr float kPriceFont = 18.0f;
constexpr Vec2 kCoinSize{0.14f, 0.11f};
constexpr float kCoinX = -0.14f;
constexpr Vec2 kBuySize{0.9f, 0.2f};
constexpr float kBuyY = 0.04f;
constexpr float kBuyFont = 17.0f;
constexpr Vec2 kBrowseSize{0.14f, 0.2f};
constexpr float kBrowseY = 0.58f;
constexpr float kBrowseFont = 24.0f;

constexpr Color kCardColor = palette::skyHigh;
constexpr Color kBuyColor = palette::sun;
constexpr Color kChooseColor = palette::teal;
constexpr Color kSelectedColor = palette::glass;

// The money read-out and its answer to a purchase it cannot pay for.
constexpr Vec2 kWalletPosition{-24.0f, -44.0f};

// A part placed by fractions of the card: anchored at (x, y) of its parent.
Placement onCard(Vec2 at, Vec2 size) {
    return {at - size * 0.5f, at + size * 0.5f, {0.5f, 0.5f}, {}, {}};
}

Vec2 fromBottom(float x, float y, Vec2 size) {
    return {0.5f + x, y + size.y * 0.5f};
}

void buildEntry(GameObject& root) {
    Scene& scene = root.scene();
    root.addComponent<RectTransform>();
    auto& face = root.addComponent<UiImage>();
    face.picture = std::string(art::names::panel);
    face.color = kCardColor;

    translatedLabel(scene, root, std::string(Shop::kNameLabel),
                    onCard({0.5f, 1.0f - kNameSize.y * 0.5f}, kNameSize), "?", kNameFont,
                    palette::cream);
    translatedLabel(scene, root, std::string(Shop::kMoveLine),
                    onCard(fromBottom(0.0f, kMoveY, kMoveSize), kMoveSize), {}, kMoveFont,
                    palette::cloud);
    GameObject& frame = image(scene, root, std::string(Shop::kSelectedFrame),
                              onCard(fromBottom(0.0f, kFrameY, kFrameSize), kFrameSize),
                              std::string(art::names::panel), palette::sun)
                            .gameObject();
    image(
        scene, frame, "Inside",
        {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {-2.0f * kFrameWidth, -2.0f * kFrameWidth}},
        std::string(art::names::panel), kCardColor);
    image(scene, root, std::string(Shop::kPicture),
          onCard(fromBottom(0.0f, kPictureY, kPictureSize), kPictureSize), {})
        .preserveAspect = true;
    label(scene, root, std::string(Shop::kPriceText),
          onCard(fromBottom(kPriceX, kPriceRowY, kPriceSize), kPriceSize), "0", kPriceFont,
          TextAlignment::MiddleLeft, palette::sun);
    image(scene, root, std::string(Shop::kCoinIcon),
          onCard(fromBottom(kCoinX, kPriceRowY, kCoinSize), kCoinSize),
          std::string(art::names::coinCounter))
        .preserveAspect = true;
    translatedButton(scene, root, std::string(Shop::kBuyButton),
                     onCard(fromBottom(0.0f, kBuyY, kBuySize), kBuySize),
                     std::string(art::names::panel), kBuyColor, "Buy", kBuyFont);
    struct Browse {
        std::string_view name;
        const char* caption;
        float x;
    };
    for (const Browse& b :
         {Browse{Shop::kLeftSkinButton, "\u2039", kBrowseSize.x * 0.5f},
          Browse{Shop::kRightSkinButton, "\u203a", 1.0f - kBrowseSize.x * 0.5f}}) {
        auto& browse =
            button(scene, root, std::string(b.name), onCard({b.x, kBrowseY}, kBrowseSize),
                   std::string(art::names::panel), palette::cream, b.caption, kBrowseFont);
        caption(browse).color = palette::ink;
    }
}

}  // namespace

std::vector<Shop::ShopItem> legacyShopItems() {
    std::vector<Shop::ShopItem> items;
    for (std::string_view name : kItems) {
        const std::optional<shared::SkinPlace> place = shared::findSkin(name);
        if (!place) {
            Log::error("Legacy Shop: the plane catalogue has no skin \"" + std::string(name) +
                       "\"; the item is left out");
            continue;
        }
        Shop::Skin skin{art::names::plane(name), std::string(name), place->skin().price};
        // An item is named by the plane its skin belongs to, so choosing "spike DX"
        // flies the "spike" plane in that look, as the current shop would.
        items.push_back({skin.Image,
                         std::string(place->plane->name),
                         skin.Name,
                         skin.Price,
                         false,
                         false,
                         0,
                         {skin}});
    }
    return items;
}

void buildLegacyShopScene(Scene& scene) {
    skyCamera(scene, {0.0f, 0.0f}, 8.0f);
    GameObject& canvas = scene.createObject(std::string(shared::names::kCanvas));
    canvas.addComponent<Canvas>();
    canvas.addComponent<localization::Fontcontroller>();
    translatedLabel(scene, canvas, "Title",
                    Placement::at({0.5f, 1.0f}, {0.0f, kTitleY}, kTitleSize), "Shop", kTitleFont,
                    palette::cream);
    Animator& noCoins = *buildShopWallet(scene, canvas, kWalletPosition).getComponent<Animator>();

    GridLayout& grid =
        buildCardRow(scene, canvas, Placement::at({0.5f, 0.5f}, {0.0f, kViewportY}, kViewportSize),
                     kViewportSize);
    GameObject& content = grid.gameObject();

    auto& shop = scene.createObject("Shop").addComponent<Shop>();
    shop.ShopItemsList = legacyShopItems();
    shop.ItemTemplate = makeTemplate("ShopItem", buildEntry);
    shop.ShopScrollView = content;
    shop.buycolor = kBuyColor;
    shop.choosecolor = kChooseColor;
    shop.selectedcolor = kSelectedColor;
    shop.NoCoins = noCoins;

    grid.spacing = {kCardGap, 0.0f};
    grid.columns = static_cast<int>(shop.ShopItemsList.size());
    grid.padding = {kRowPadding, kRowPadding, kRowPadding, kRowPadding};
    content.addComponent<progression::ShopItemFitter>().grid = grid;
}

}  // namespace scenes
