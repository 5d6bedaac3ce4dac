// The shop: sells the catalogue's planes and skins for coins and picks the
// plane and skin to fly with. On creation it brings the stored layout up to
// the catalogue, builds one entry per plane from ItemTemplate as the children
// of ShopScrollView (finding each entry's parts by name), and from then on keeps "BoughtPlanes",
// "Selected Skin", "Plane" and "Skin" in step with every button. It never reads past the parts the
// stored lists have, and browsing never leaves a plane's skin list.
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
#include "progression/ShopCatalogue.h"

namespace progression {

class NewShop : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(NewShop)

    // The children an entry made from ItemTemplate must have, by name. The buy
    // button carries its translated caption somewhere inside it.
    static constexpr std::string_view kNameLabel = card::kNameLabel;
    static constexpr std::string_view kPriceText = card::kPriceText;
    static constexpr std::string_view kBuyButton = card::kBuyButton;
    static constexpr std::string_view kCoinIcon = card::kCoinIcon;
    static constexpr std::string_view kSelectedFrame = card::kSelectedFrame;
    static constexpr std::string_view kPicture = card::kPicture;
    static constexpr std::string_view kMoveLine = card::kMoveLine;
    static constexpr std::string_view kNextSkinButton = "NextSkin";
    static constexpr std::string_view kPreviousSkinButton = "PreviousSkin";
    static constexpr std::string_view kNoCoinsTrigger = card::kNoCoinsTrigger;

    std::vector<ShopItem> ShopItemsList;
    platform::TemplateRef ItemTemplate;
    // The entry being worked on and its pieces, as found by the last refresh.
    platform::Ref<platform::GameObject> Item;
    platform::Ref<platform::GameObject> LeftBtnGameObj;
    platform::Ref<platform::GameObject> RightBtnGameObj;
    platform::Ref<platform::GameObject> ShopScrollView;

    // Development overrides, written to the store on creation when set.
    std::string SelectedPlanesTemp;
    std::string BoughtPlanesTemp;
    std::string Plane;
    int money = 0;
    int NumberOfPlanestemp = 0;
    int NumberOfSkinstemp = 0;
    // Development switch: clears the whole store on creation.
    bool reset = false;

    std::vector<std::string> seperator{","};
    // "BoughtPlanes" and "Selected Skin" split, one part per plane.
    std::vector<std::string> ShopDataArray;
    std::vector<std::string> SkinDataArray;

    platform::Ref<platform::Button> buyBtn;
    platform::Ref<platform::Button> skinRight;
    platform::Ref<platform::Button> skinLeft;
    platform::Ref<platform::UiImage> selectedframe;
    platform::Ref<platform::UiImage> coinimage;
    platform::Ref<platform::Text> pricetext;

    platform::Color buycolor;
    platform::Color choosecolor;
    platform::Color selectedcolor;
    platform::Ref<platform::Animator> NoCoins;
    // Only reported in state dumps.
    platform::Ref<platform::GameObject> viewPortContent;

    void start() override;

    void OnShopItemBtnClick(int i);
    void OnRightSkinBtnClick(int i);
    void OnLeftSkinBtnClick(int i);
    void NewIceDragon();
    void NewRedPhoenix();
    void UpdateAllItems();
    void ItemUpdate(int i, int SNum);
    void ItemInitiation(int i, platform::GameObject& Item, int SNum);
    void SaveData();
    void ShopUpdateCheck();
    void ShopInitiate();

    void describe(platform::Description& out) const override;

  private:
    // The index of the plane of that name in ShopItemsList, or -1.
    int planeNamed(std::string_view name) const;
    // Every plane has a skin; logs an error otherwise.
    bool catalogueUsable() const;
    void applyOverrides();
    void loadArrays();
    // A plane index the shop has stored parts for; logs a warning naming `what` otherwise.
    bool knownPlane(int i, std::string_view what) const;
    int shown(int i) const;
    bool owned(int i, int skin) const;
    // Marks the skin owned (growing a short flag string with "0"s) and logs the flags.
    void setOwned(int i, int skin);
    void browse(int i, int to);
    void grant(int p, std::string_view what);
    std::string_view separator() const;

    // The lists hold the stored layout (creation got as far as loading them).
    bool ready_ = false;
    // Entry i shows plane i.
    std::vector<platform::Ref<platform::GameObject>> entries_;
};

}  // namespace progression
