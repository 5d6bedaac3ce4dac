// The older shop, kept beside NewShop in a scene of its own: it sells whole
// items (one per plane) and stores ownership as one "0"/"1" flag per item in
// "BoughtPlanes", which NewShop converts when it next opens. Buying an item
// owns all its skins; the skin buttons only change which skin the item shows
// and equips. It never rewrites a "BoughtPlanes" laid out by NewShop: on such a
// save it opens read-only (entries shown, no button interactable) and writes
// no key at all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/render/Animator.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "progression/ShopCard.h"

namespace progression {

class Shop : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(Shop)

    // The children an entry made from ItemTemplate must have, by name. The buy
    // button carries its translated caption somewhere inside it.
    static constexpr std::string_view kNameLabel = card::kNameLabel;
    static constexpr std::string_view kPriceText = card::kPriceText;
    static constexpr std::string_view kBuyButton = card::kBuyButton;
    static constexpr std::string_view kCoinIcon = card::kCoinIcon;
    static constexpr std::string_view kSelectedFrame = card::kSelectedFrame;
    static constexpr std::string_view kPicture = card::kPicture;
    static constexpr std::string_view kMoveLine = card::kMoveLine;
    static constexpr std::string_view kLeftSkinButton = "LeftSkin";
    static constexpr std::string_view kRightSkinButton = "RightSkin";
    static constexpr std::string_view kNoCoinsTrigger = card::kNoCoinsTrigger;

    // Scene data; the shop reads none of the flags.
    struct Skin {
        std::string Image;
        std::string Name;
        int Price = 0;
        bool isPurchased = false;
        bool isSelected = false;
        bool isAvailable = true;
    };

    struct ShopItem {
        std::string Image;
        std::string Name;
        // The shown skin's name; its picture and price are copied into Image and Price.
        std::string Skin;
        int Price = 0;
        bool isPurchased = false;
        bool isSelected = false;
        // Index of the shown skin in SkinList; not stored.
        int SelectedSkin = 0;
        std::vector<Shop::Skin> SkinList;
    };

    std::vector<ShopItem> ShopItemsList;
    platform::Ref<platform::Animator> NoCoins;
    platform::TemplateRef ItemTemplate;
    platform::Ref<platform::GameObject> ShopScrollView;
    // The item in use, or -1 while none of the owned items is.
    int selected = -1;
    // The flag string being rebuilt by a refresh.
    std::string tempBoughtPlanesSave;

    // The pieces of the entry last shown, as found by the last refresh.
    platform::Ref<platform::Button> buyBtn;
    platform::Ref<platform::Button> skinLeft;
    platform::Ref<platform::Button> skinRight;
    platform::Ref<platform::UiImage> selectedframe;
    platform::Ref<platform::UiImage> coinimage;
    platform::Ref<platform::UiImage> btnImage;
    platform::Ref<platform::Text> pricetext;
    platform::Ref<platform::GameObject> LeftSkinBtn;
    platform::Ref<platform::GameObject> RightSkinBtn;

    platform::Color buycolor;
    platform::Color choosecolor;
    platform::Color selectedcolor;
    // Development switch: on creation, a store with "boost" owned and 10000 coins.
    bool reset = false;

    // True when "BoughtPlanes" was laid out by NewShop for this many items: it
    // holds a separator or more flags than there are items.
    static bool isCurrentLayout(std::string_view boughtPlanes, std::size_t items);

    void start() override;

    // Chooses an owned item, or buys it when the player has the coins. The
    // second argument is there for the button binding and is not used.
    void OnShopItemBtnClick(int ItemIndex, bool isSelected);
    // Shows the item's next skin (wrapping to the first).
    void OnSkinLeftBtnClick(int i);
    // Shows the item's previous skin (wrapping to the last).
    void OnSkinRightBtnClick(int i);
    // Redraws every entry and writes the rebuilt "BoughtPlanes".
    void Refresh();

    bool readOnly() const { return readOnly_; }

    void describe(platform::Description& out) const override;

  private:
    void openReadOnly(const std::string& boughtPlanes);
    void layOut();
    void makeEntry(int t, const std::string& boughtPlanes);
    void show(int t);
    void browse(int i, int to);
    // A usable item index while the shop may change the store; logs why not otherwise.
    bool mayChange(int i, std::string_view what) const;

    bool readOnly_ = false;
    // Entry t shows item t.
    std::vector<platform::Ref<platform::GameObject>> entries_;
};

}  // namespace progression
