// The parts of one shop card, found by their names: both shops (the current
// one and the legacy one) fill cards laid out with these names, and their
// builders name the parts with them.
#pragma once

#include <optional>
#include <string_view>

#include "localization/I18nTextTranslator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace progression {

namespace card {
inline constexpr std::string_view kNameLabel = "Name";
inline constexpr std::string_view kPriceText = "Price";
inline constexpr std::string_view kBuyButton = "BuyButton";
inline constexpr std::string_view kCoinIcon = "Coin";
inline constexpr std::string_view kSelectedFrame = "SelectedFrame";
inline constexpr std::string_view kPicture = "Picture";
// One line on what the plane's special move does.
inline constexpr std::string_view kMoveLine = "MoveLine";
inline constexpr std::string_view kNoCoinsTrigger = "NoCoins";
}  // namespace card

// The component T of the card part `name`, or nothing.
template <typename T>
T* cardPart(const platform::GameObject& entry, std::string_view name) {
    const platform::GameObject* part = entry.child(name);
    return part ? part->getComponent<T>() : nullptr;
}

// Pointers into one card, valid for the frame they were found in: hold the
// card's object by Ref across frames and look again.
struct ShopCardParts {
    localization::I18nTextTranslator* name = nullptr;
    platform::Text* price = nullptr;
    platform::Button* buy = nullptr;
    platform::UiImage* buyImage = nullptr;
    localization::I18nTextTranslator* buyLabel = nullptr;
    platform::UiImage* coin = nullptr;
    platform::UiImage* frame = nullptr;
    platform::UiImage* picture = nullptr;
    localization::I18nTextTranslator* move = nullptr;
    platform::Button* left = nullptr;
    platform::Button* right = nullptr;
};

// The buy button's colour for each state of a card.
struct CardColours {
    platform::Color buy;
    platform::Color choose;
    platform::Color selected;
};

// Shows whether the card's skin is owned and in use: the coin and price only
// while it is for sale, and the buy button as "Buy", "Choose" or "Selected".
void showPurchaseState(const ShopCardParts& parts, bool owned, bool inUse,
                       const CardColours& colours);

// Shows the line on the special move of the plane named `plane`; a plane the
// catalogue does not know gets an empty line.
void showMoveLine(const ShopCardParts& parts, std::string_view plane);

// Every part of the card `entry`, its skin buttons named `leftButton` and
// `rightButton`; nothing when any part is missing.
std::optional<ShopCardParts> findShopCardParts(const platform::GameObject& entry,
                                               std::string_view leftButton,
                                               std::string_view rightButton);

}  // namespace progression
