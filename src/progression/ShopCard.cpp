/*
 * Finds the parts of a shop card by name and sets the ones that depend on ownership and on the
 * plane. findShopCardParts comes first: it hands back a full set or nothing, which is why
 * showPurchaseState and showMoveLine use the pointers without checking them. Nothing is kept
 * between calls, so the caller's arguments alone decide what a card shows.
 */
#include "progression/ShopCard.h"

#include <string>

#include "progression/MoveLines.h"

namespace progression {

namespace {

constexpr std::string_view kBuyText = "Buy";
constexpr std::string_view kChooseText = "Choose";
constexpr std::string_view kSelectedText = "Selected";

}  // namespace

void showPurchaseState(const ShopCardParts& parts, bool owned, bool inUse,
                       const CardColours& colours) {
    parts.coin->gameObject().setActive(!owned);
    parts.price->gameObject().setActive(!owned);
    // inUse counts only together with owned: a card passed as in use but not owned still falls
    // through to the "Buy" state.
    if (owned && inUse) {
        parts.buyLabel->TextId = kSelectedText;
        parts.buyImage->color = colours.selected;
    } else if (owned) {
        parts.buyLabel->TextId = kChooseText;
        parts.buyImage->color = colours.choose;
    } else {
        parts.buyLabel->TextId = kBuyText;
        parts.buyImage->color = colours.buy;
    }
}

void showMoveLine(const ShopCardParts& parts, std::string_view plane) {
    parts.move->TextId = std::string(moveLineIdOfPlane(plane));
}

std::optional<ShopCardParts> findShopCardParts(const platform::GameObject& entry,
                                               std::string_view leftButton,
                                               std::string_view rightButton) {
    using localization::I18nTextTranslator;
    using platform::Button;
    using platform::UiImage;
    ShopCardParts p;
    p.name = cardPart<I18nTextTranslator>(entry, card::kNameLabel);
    p.price = cardPart<platform::Text>(entry, card::kPriceText);
    p.buy = cardPart<Button>(entry, card::kBuyButton);
    p.buyImage = cardPart<UiImage>(entry, card::kBuyButton);
    // The caption may sit at any depth inside the button, so it is searched for below it rather
    // than by a name; without the button, buyLabel stays null and the card is refused below.
    if (const platform::GameObject* buy = entry.child(card::kBuyButton)) {
        p.buyLabel = buy->getComponentInChildren<I18nTextTranslator>();
    }
    p.coin = cardPart<UiImage>(entry, card::kCoinIcon);
    p.frame = cardPart<UiImage>(entry, card::kSelectedFrame);
    p.picture = cardPart<UiImage>(entry, card::kPicture);
    p.move = cardPart<I18nTextTranslator>(entry, card::kMoveLine);
    p.left = cardPart<Button>(entry, leftButton);
    p.right = cardPart<Button>(entry, rightButton);
    const bool complete = p.name && p.price && p.buy && p.buyImage && p.buyLabel && p.coin &&
                          p.frame && p.picture && p.move && p.left && p.right;
    return complete ? std::optional<ShopCardParts>(p) : std::nullopt;
}

}  // namespace progression
