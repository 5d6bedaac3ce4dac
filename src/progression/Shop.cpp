/*
 * Sells and equips items, one ownership flag per item. start() chooses between two paths by the
 * form of the stored flags: the shop's own layout goes through layOut() and makeEntry(), which
 * wires the buttons, while NewShop's layout is only displayed. A click changes the items in memory
 * and the stored money, plane or skin, then Refresh() redraws the entries and writes the flags
 * back. ShopItemsList and entries_ share their index, so entries must be created in list order.
 */
#include "progression/Shop.h"

#include <optional>
#include <string>

#include "localization/I18nTextTranslator.h"
#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "progression/ShopLayout.h"
#include "shared/PlaneCatalogue.h"
#include "shared/PrefKeys.h"

namespace progression {
namespace keys = shared::keys;

using localization::I18nTextTranslator;
using platform::Button;
using platform::GameObject;
using platform::Log;
using platform::PreferenceStore;
using platform::printable;
using platform::Text;
using platform::UiImage;

namespace {

// Text ids of the buy button's states.
constexpr char kOwned = '1';
constexpr char kNotOwned = '0';

// What `reset` leaves: the free plane owned and coins to try every purchase with.
constexpr std::string_view kResetBoughtPlanes = "100";
constexpr std::string_view kResetPlane = "boost";
constexpr int kResetMoney = 10000;

std::optional<ShopCardParts> findParts(const GameObject& entry) {
    return findShopCardParts(entry, Shop::kLeftSkinButton, Shop::kRightSkinButton);
}

// Whether a layout of NewShop marks the skin of that name owned; a name it
// does not know, or a flag it lacks, is not owned.
bool ownedInCurrentLayout(const std::vector<std::string>& parts, std::string_view skinName) {
    // The name leads to a plane and a position among its skins. With parts "100" and "010", the
    // second skin of the second plane is owned and its first is not.
    const std::optional<shared::SkinPlace> place = shared::findSkin(skinName);
    if (!place) return false;
    const std::optional<std::size_t> plane = shared::planeIndex(place->plane->name);
    if (!plane || *plane >= parts.size()) return false;
    const std::string& flags = parts[*plane];
    return place->index < flags.size() && flags[place->index] == kOwned;
}

}  // namespace

// This shop stores one character per item, so a separator or a longer string means the other
// layout. With 3 items and no separator, "100" belongs to this shop and "1000" does not.
bool Shop::isCurrentLayout(std::string_view boughtPlanes, std::size_t items) {
    return boughtPlanes.find(kLayoutSeparator) != std::string_view::npos ||
           boughtPlanes.size() > items;
}

void Shop::start() {
    Log::info("Shop item list count " + std::to_string(ShopItemsList.size()));
    if (ShopItemsList.empty() || !ItemTemplate || !ShopScrollView) {
        Log::error("Shop: no items, no ItemTemplate or no ShopScrollView; the shop stays closed");
        return;
    }
    // Checked for all items before anything is created or stored, because browse() indexes
    // SkinList and needs at least one skin.
    for (const ShopItem& item : ShopItemsList) {
        if (item.SkinList.empty()) {
            Log::error("Shop: item \"" + printable(item.Name) +
                       "\" has no skins; the shop stays closed");
            return;
        }
    }
    const std::string bought = read(prefs(), keys::BoughtPlanes);
    // Decided before layOut(), whose reset and padding would otherwise write over flags in the
    // other layout.
    if (isCurrentLayout(bought, ShopItemsList.size())) {
        openReadOnly(bought);
        return;
    }
    layOut();
    // Read again, since layOut() may have just created, reset or lengthened the flags.
    const std::string& flags = read(prefs(), keys::BoughtPlanes);
    for (int t = 0; t < static_cast<int>(ShopItemsList.size()); ++t) makeEntry(t, flags);
}

void Shop::openReadOnly(const std::string& boughtPlanes) {
    // From here Refresh() and mayChange() turn every change away, and the entries made below get
    // no click handlers.
    readOnly_ = true;
    Log::warning("Shop: \"BoughtPlanes\" (\"" + printable(boughtPlanes) +
                 "\") is laid out by the current shop, which holds every skin the player owns; "
                 "this shop only shows it and changes nothing" +
                 (reset ? " (reset is ignored)" : ""));
    const std::vector<std::string> parts = splitParts(boughtPlanes);
    const std::string& inUse = read(prefs(), keys::Skin);
    for (int t = 0; t < static_cast<int>(ShopItemsList.size()); ++t) {
        ShopItem& item = ShopItemsList[static_cast<std::size_t>(t)];
        item.isPurchased = ownedInCurrentLayout(parts, item.Skin);
        // Unlike makeEntry(), this asks for ownership too, so a skin in use that is not owned
        // leaves `selected` alone.
        item.isSelected = item.isPurchased && item.Skin == inUse;
        if (item.isSelected) selected = t;
        entries_.emplace_back(scene().instantiate(ItemTemplate, {}, 0.0f, ShopScrollView.get()));
        show(t);
        const GameObject* entry = entries_.back().get();
        // Inside this block `parts` is the card's widgets and hides the ownership list of the same
        // name.
        if (const std::optional<ShopCardParts> parts = findParts(*entry)) {
            parts->price->text = std::to_string(item.Price);
            // Switched off after show() has drawn the card. Refresh() returns early in this mode,
            // so it does not redraw them.
            parts->buy->interactable = false;
            parts->left->interactable = false;
            parts->right->interactable = false;
        }
    }
}

// Prepares the stored keys for makeEntry() in a fixed order: the reset, then the first run, then a
// changed item count.
void Shop::layOut() {
    PreferenceStore& store = prefs();
    const int count = static_cast<int>(ShopItemsList.size());
    if (reset) {
        write(store, keys::BoughtPlanes, kResetBoughtPlanes);
        write(store, keys::Plane, kResetPlane);
        write(store, keys::money, kResetMoney);
    }
    // A missing "Plane" key marks the first run. With 3 items the flags become "100" and the
    // selected skins "0,0,0". start() has ruled out an empty list, so count - 1 cannot go
    // negative.
    if (!has(store, keys::Plane)) {
        write(store, keys::Plane, "boost");
        Log::info("Initiated Plane:" + read(store, keys::Plane));
        write(store, keys::Skin, "boost");
        Log::info("Initiated Skin: " + read(store, keys::Skin));
        write(store, keys::BoughtPlanes,
              "1" + std::string(static_cast<std::size_t>(count - 1), kNotOwned));
        write(store, keys::NumberOfPlanes, count);
        std::string shown = "0";
        for (int t = 1; t < count; ++t) shown += ",0";
        write(store, keys::SelectedSkin, shown);
        Log::info("shop initiated " + shown);
    }
    if (const int stored = read(store, keys::NumberOfPlanes); stored != count) {
        // Items added to the list since the last save get "not owned" flags at the end: going from
        // 3 to 5 turns "110" into "11000". Existing flags keep their places, so new items belong
        // at the end of the list.
        const int missing = count - stored;
        if (missing > 0) {
            write(store, keys::BoughtPlanes,
                  read(store, keys::BoughtPlanes) +
                      std::string(static_cast<std::size_t>(missing), kNotOwned));
        }
        write(store, keys::NumberOfPlanes, count);
    }
}

void Shop::makeEntry(int t, const std::string& boughtPlanes) {
    ShopItem& item = ShopItemsList[static_cast<std::size_t>(t)];
    GameObject& entry = scene().instantiate(ItemTemplate, {}, 0.0f, ShopScrollView.get());
    entries_.emplace_back(entry);
    // The handlers hold a reference that is checked at the click, so a press after the shop has
    // gone does nothing. They also keep the index, not the item, and so read its state as it is at
    // that moment.
    const platform::Ref<Shop> shop(this);
    if (Button* buy = cardPart<Button>(entry, kBuyButton)) {
        buy->onClick.add([shop, t] {
            if (Shop* s = shop.get())
                s->OnShopItemBtnClick(t, s->ShopItemsList[static_cast<std::size_t>(t)].isSelected);
        });
    }
    struct Binding {
        std::string_view child;
        void (Shop::*handler)(int);
    };
    // Both arrows share one wiring loop. The member pointer is copied into the lambda because `b`
    // ends with its loop pass, long before a click.
    for (const Binding& b : {Binding{kLeftSkinButton, &Shop::OnSkinLeftBtnClick},
                             Binding{kRightSkinButton, &Shop::OnSkinRightBtnClick}}) {
        if (Button* button = cardPart<Button>(entry, b.child)) {
            button->onClick.add([shop, t, handler = b.handler] {
                if (Shop* s = shop.get()) (s->*handler)(t);
            });
        }
    }
    const std::size_t at = static_cast<std::size_t>(t);
    // A missing flag, or a byte other than "1", reads as not owned; the next
    // refresh writes it back as "0".
    item.isPurchased = at < boughtPlanes.size() && boughtPlanes[at] == kOwned;
    if (at < boughtPlanes.size() && boughtPlanes[at] != kOwned && boughtPlanes[at] != kNotOwned) {
        Log::warning("Shop: \"BoughtPlanes\" flag " + std::to_string(t) + " of \"" +
                     printable(boughtPlanes) +
                     "\" is neither \"0\" nor \"1\"; the item counts as "
                     "not owned");
    }
    // May be true for an item that is not owned; show() therefore requires both flags before it
    // treats the item as in use.
    item.isSelected = item.Skin == read(prefs(), keys::Skin);
    // Storing the name again brings "Plane" into line with the item whose skin is in use.
    if (item.isPurchased && item.isSelected) {
        selected = t;
        write(prefs(), keys::Plane, item.Name);
        write(prefs(), keys::Skin, item.Skin);
    }
    if (Text* price = cardPart<Text>(entry, kPriceText)) price->text = std::to_string(item.Price);
    show(t);
}

// Draws entry t from its item. The price text is left as creation wrote it.
void Shop::show(int t) {
    const ShopItem& item = ShopItemsList[static_cast<std::size_t>(t)];
    GameObject* entry = static_cast<std::size_t>(t) < entries_.size()
                            ? entries_[static_cast<std::size_t>(t)].get()
                            : nullptr;
    // An entry that was never created or no longer exists takes the same path as one lacking
    // parts: it is logged and skipped, and the other entries still draw.
    const std::optional<ShopCardParts> parts = entry ? findParts(*entry) : std::nullopt;
    if (!parts) {
        Log::error("Shop: entry " + std::to_string(t) +
                   " is missing or lacks the parts of a shop entry; it is not shown");
        return;
    }
    // These members are overwritten at each call, so after a Refresh() they refer to the last
    // entry that could be drawn, not to the selected one.
    buyBtn = parts->buy;
    btnImage = parts->buyImage;
    skinLeft = parts->left;
    skinRight = parts->right;
    LeftSkinBtn = &parts->left->gameObject();
    RightSkinBtn = &parts->right->gameObject();
    selectedframe = parts->frame;
    coinimage = parts->coin;
    pricetext = parts->price;

    parts->picture->picture = item.Image;
    parts->name->TextId = item.Skin;
    showMoveLine(*parts, item.Name);
    // The frame and the skin arrows appear only on the item in use, so skins are browsed after the
    // item has been bought and chosen.
    const bool inUse = item.isPurchased && item.isSelected;
    parts->frame->gameObject().setActive(inUse);
    parts->left->gameObject().setActive(inUse);
    parts->right->gameObject().setActive(inUse);
    showPurchaseState(*parts, item.isPurchased, inUse, {buycolor, choosecolor, selectedcolor});
}

void Shop::Refresh() {
    if (readOnly_) return;
    // The flags are rebuilt from nothing each time; without the clear they would grow by one set
    // per call. Owning the first two of three items gives "110".
    tempBoughtPlanesSave.clear();
    for (int t = 0; t < static_cast<int>(ShopItemsList.size()); ++t) {
        ShopItem& item = ShopItemsList[static_cast<std::size_t>(t)];
        // `selected` is the authority here: recomputing the flag clears the previously chosen
        // item, which the click handler leaves set.
        item.isSelected = t == selected;
        show(t);
        tempBoughtPlanesSave += item.isPurchased ? kOwned : kNotOwned;
        std::string skins;
        for (const Skin& skin : item.SkinList) skins += " " + skin.Name;
        Log::info("Shop Item: " + item.Name + " Item skins:" + skins);
    }
    write(prefs(), keys::BoughtPlanes, tempBoughtPlanesSave);
}

// The gate for all three click handlers, run before they index anything; `what` only names the
// caller in the log.
bool Shop::mayChange(int i, std::string_view what) const {
    if (readOnly_) {
        Log::warning("Shop: " + std::string(what) +
                     " on a save laid out by the current shop; nothing changes");
        return false;
    }
    // Both lists are checked because they can differ in length: when start() stops early, the
    // items exist but entries_ is empty.
    if (i < 0 || static_cast<std::size_t>(i) >= ShopItemsList.size() ||
        static_cast<std::size_t>(i) >= entries_.size()) {
        Log::warning("Shop: " + std::string(what) + " for item " + std::to_string(i) +
                     ", which the shop has no entry for; nothing changes");
        return false;
    }
    return true;
}

// One button serves two steps. The first click on an unowned item buys it without selecting it,
// and the next one puts it in use. Ownership is read from the item, and the second argument is
// ignored.
void Shop::OnShopItemBtnClick(int ItemIndex, bool /*isSelected*/) {
    if (!mayChange(ItemIndex, "OnShopItemBtnClick")) return;
    PreferenceStore& store = prefs();
    ShopItem& item = ShopItemsList[static_cast<std::size_t>(ItemIndex)];
    if (item.isPurchased) {
        item.isSelected = true;
        selected = ItemIndex;
        write(store, keys::Plane, item.Name);
        write(store, keys::Skin, item.Skin);
    } else if (read(store, keys::money) < item.Price) {
        // Reached only when the money is below the price; an exact amount is enough to buy.
        Log::info("Not enough money!");
        if (NoCoins) NoCoins->setTrigger(kNoCoinsTrigger);
    } else {
        item.isPurchased = true;
        write(store, keys::money, read(store, keys::money) - item.Price);
    }
    // This is where a purchase reaches "BoughtPlanes"; up to here only the money has been stored.
    Refresh();
    Log::info("Plane: " + read(store, keys::Plane));
    Log::info("Skin: " + read(store, keys::Skin));
    Log::info("Bought Planes: " + read(store, keys::BoughtPlanes));
}

void Shop::OnSkinLeftBtnClick(int i) {
    if (!mayChange(i, "OnSkinLeftBtnClick")) return;
    const ShopItem& item = ShopItemsList[static_cast<std::size_t>(i)];
    const int skins = static_cast<int>(item.SkinList.size());
    // Moves up the list and wraps at the end: with 3 skins, 0 goes to 1 and 2 goes to 0.
    browse(i, item.SelectedSkin + 1 < skins ? item.SelectedSkin + 1 : 0);
}

void Shop::OnSkinRightBtnClick(int i) {
    if (!mayChange(i, "OnSkinRightBtnClick")) return;
    const ShopItem& item = ShopItemsList[static_cast<std::size_t>(i)];
    const int skins = static_cast<int>(item.SkinList.size());
    // Moves down the list and wraps at the start: with 3 skins, 2 goes to 1 and 0 goes to 2.
    browse(i, item.SelectedSkin > 0 ? item.SelectedSkin - 1 : skins - 1);
}

// Copies the chosen skin's picture, price and name over the item's own, which show() and the buy
// button read. The stored "Skin" is not written here; that waits for a click on the buy button of
// an owned item.
void Shop::browse(int i, int to) {
    ShopItem& item = ShopItemsList[static_cast<std::size_t>(i)];
    Log::info("skin list count: " + std::to_string(item.SkinList.size()));
    // Clamped to the list: the index is scene data a builder may have left out of range.
    const int skins = static_cast<int>(item.SkinList.size());
    // With 3 skins, a SelectedSkin left at 9 makes the right arrow ask for 8, which falls back to
    // 0.
    item.SelectedSkin = to >= 0 && to < skins ? to : 0;
    Log::info("selected: " + std::to_string(item.SelectedSkin));
    const Skin& skin = item.SkinList[static_cast<std::size_t>(item.SelectedSkin)];
    item.Image = skin.Image;
    item.Price = skin.Price;
    item.Skin = skin.Name;
    Refresh();
}

void Shop::describe(platform::Description& out) const {
    out.field("selected", selected);
    out.field("tempBoughtPlanesSave", tempBoughtPlanesSave);
    out.field("reset", reset);
    out.field("readOnly", readOnly_);
    out.field("ShopScrollView", ShopScrollView.get());
}

}  // namespace progression
