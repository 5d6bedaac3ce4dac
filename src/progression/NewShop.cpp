/*
 * Runs the shop from two lists of strings, one holding ownership flags and one the shown skin of
 * each plane, both indexed like ShopItemsList. Creation repairs the stored layout, loads it into
 * these lists and then builds one card per plane. A button changes the lists or the preferences
 * first, saves, and then redraws cards from them, so the cards never hold state of their own. The
 * plane in use is not in the lists: each redraw reads it from the store.
 */
#include "progression/NewShop.h"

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
using platform::Color;
using platform::GameObject;
using platform::Log;
using platform::PreferenceStore;
using platform::printable;
using platform::Text;
using platform::UiImage;

namespace {

constexpr Color kAvailableTint{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kUnavailableTint{0.0f, 0.0f, 0.0f, 1.0f};
constexpr std::string_view kTrue = "true";
// Text ids of the buy button's states and of an unavailable plane's name.
constexpr std::string_view kNotAvailableText = "Not available";
constexpr std::string_view kUnknownName = "?";

// The previous button's name goes in before the next button's; swapping them would exchange the
// left and right arrows.
std::optional<ShopCardParts> findParts(const GameObject& entry) {
    return findShopCardParts(entry, NewShop::kPreviousSkinButton, NewShop::kNextSkinButton);
}

ShopLayout readLayout(const PreferenceStore& store) {
    return {read(store, keys::BoughtPlanes), read(store, keys::SelectedSkin),
            read(store, keys::NumberOfPlanes), read(store, keys::NumberOfSkins)};
}

// Writes only what a step changed, so a current layout leaves the store as it was.
void writeLayout(PreferenceStore& store, const ShopLayout& before, const ShopLayout& after) {
    if (after.BoughtPlanes != before.BoughtPlanes) {
        write(store, keys::BoughtPlanes, after.BoughtPlanes);
    }
    if (after.SelectedSkin != before.SelectedSkin) {
        write(store, keys::SelectedSkin, after.SelectedSkin);
    }
    if (after.NumberOfPlanes != before.NumberOfPlanes) {
        write(store, keys::NumberOfPlanes, after.NumberOfPlanes);
    }
    if (after.NumberOfSkins != before.NumberOfSkins) {
        write(store, keys::NumberOfSkins, after.NumberOfSkins);
    }
}

}  // namespace

void NewShop::start() {
    PreferenceStore& store = prefs();
    // Clearing comes before everything else, so the overrides and the layout steps below work on
    // the emptied store.
    if (reset) store.deleteAll();
    Log::info("Shop Item List Count " + std::to_string(ShopItemsList.size()));
    if (!catalogueUsable()) return;
    if (!ItemTemplate || !ShopScrollView) {
        Log::error(
            "NewShop: no ItemTemplate or no ShopScrollView to build the entries in; the "
            "shop stays closed");
        return;
    }
    // Overrides go in before the layout steps, so an overridden layout is converted and grown just
    // like a saved one.
    applyOverrides();
    // Must be settled before the cards are built, because ItemUpdate draws a plane that is not
    // available as locked. A catalogue without this plane gives -1 and is skipped.
    if (const int dragon = planeNamed(shared::kIceDragon);
        dragon >= 0 && read(store, keys::HasIceDragon) == kTrue) {
        ShopItemsList[static_cast<std::size_t>(dragon)].isAvailable = true;
    }
    // The order matters: an older layout is converted first, then grown to the catalogue, and only
    // then split into the lists that the cards read.
    ShopUpdateCheck();
    ShopInitiate();
    loadArrays();
    for (int i = 0; i < static_cast<int>(ShopItemsList.size()); ++i) {
        GameObject& entry = scene().instantiate(ItemTemplate, {}, 0.0f, ShopScrollView.get());
        // The entry has to be stored before ItemUpdate runs, which finds the card through
        // entries_[i].
        entries_.emplace_back(entry);
        ItemInitiation(i, entry, shown(i));
        ItemUpdate(i, shown(i));
    }
    // Writes back the repairs loadArrays made in memory, such as missing parts and unreadable
    // flags.
    SaveData();
}

int NewShop::planeNamed(std::string_view name) const {
    for (std::size_t i = 0; i < ShopItemsList.size(); ++i) {
        if (ShopItemsList[i].Name == name) return static_cast<int>(i);
    }
    return -1;
}

// The other methods call front() on the catalogue and on skin lists without testing them, and rely
// on this check having passed.
bool NewShop::catalogueUsable() const {
    if (ShopItemsList.empty()) {
        Log::error("NewShop: the catalogue is empty; the shop stays closed");
        return false;
    }
    for (const ShopItem& plane : ShopItemsList) {
        if (plane.SkinList.empty()) {
            Log::error("NewShop: plane \"" + printable(plane.Name) +
                       "\" has no skins; the shop stays closed");
            return false;
        }
    }
    return true;
}

// Empty text and zero mean "not set", so an override can replace a value but cannot blank it or
// set the coins to 0.
void NewShop::applyOverrides() {
    PreferenceStore& store = prefs();
    if (!SelectedPlanesTemp.empty()) write(store, keys::SelectedSkin, SelectedPlanesTemp);
    if (!BoughtPlanesTemp.empty()) write(store, keys::BoughtPlanes, BoughtPlanesTemp);
    if (!Plane.empty()) write(store, keys::Plane, Plane);
    if (money != 0) write(store, keys::money, money);
    if (NumberOfPlanestemp != 0) write(store, keys::NumberOfPlanes, NumberOfPlanestemp);
    if (NumberOfSkinstemp != 0) write(store, keys::NumberOfSkins, NumberOfSkinstemp);
}

void NewShop::ShopUpdateCheck() {
    if (!catalogueUsable()) return;
    PreferenceStore& store = prefs();
    const ShopLayout stored = readLayout(store);
    ShopLayout layout = stored;
    convertOlderLayout(layout, ShopItemsList);
    writeLayout(store, stored, layout);
}

void NewShop::ShopInitiate() {
    if (!catalogueUsable()) return;
    PreferenceStore& store = prefs();
    // A missing "Plane" key marks a store the shop has not filled yet: the first plane and its
    // first skin go into use, and the starting layout is written.
    if (!has(store, keys::Plane)) {
        const ShopItem& first = ShopItemsList.front();
        write(store, keys::Plane, first.Name);
        write(store, keys::Skin, first.SkinList.front().Name);
        writeLayout(store, readLayout(store), firstLayout(ShopItemsList));
    }
    const ShopLayout stored = readLayout(store);
    ShopLayout layout = stored;
    // Runs for a fresh store as well as an old one; writeLayout compares the result with what was
    // read, so a layout that needs no growing causes no write.
    growLayout(layout, ShopItemsList);
    writeLayout(store, stored, layout);
}

void NewShop::loadArrays() {
    const PreferenceStore& store = prefs();
    const std::string& bought = read(store, keys::BoughtPlanes);
    // Part i belongs to plane i and character s in it to skin s: "101,0" split at the comma means
    // the first plane owns skins 0 and 2 and the second owns nothing.
    ShopDataArray = splitParts(bought, separator());
    if (fillBoughtParts(ShopDataArray, ShopItemsList)) {
        Log::warning("NewShop: \"BoughtPlanes\" (\"" + printable(bought) +
                     "\") has fewer parts or flags than the catalogue needs; the missing skins "
                     "count as not owned");
    }
    // A flag is one byte, "0" or "1"; any other byte (a tampered save may even
    // hold part of a multi-byte character there) reads as not owned and is
    // saved back as "0", so buying never writes half a character.
    bool unreadable = false;
    for (std::string& flags : ShopDataArray) {
        for (char& flag : flags) {
            if (flag == '0' || flag == '1') continue;
            flag = '0';
            unreadable = true;
        }
    }
    if (unreadable) {
        Log::warning("NewShop: \"BoughtPlanes\" (\"" + printable(bought) +
                     "\") has flags other than \"0\" and \"1\"; those skins count as not owned");
    }
    const std::string& selected = read(store, keys::SelectedSkin);
    SkinDataArray = splitParts(selected, separator());
    if (fillShownParts(SkinDataArray, ShopItemsList.size())) {
        Log::warning("NewShop: \"Selected Skin\" (\"" + printable(selected) +
                     "\") has fewer entries than the catalogue has planes; the missing planes "
                     "show their first skin");
    }
    // After this loop each plane's entry names a skin that exists, so later lookups do not need to
    // warn again.
    for (std::size_t i = 0; i < ShopItemsList.size(); ++i) {
        if (shownIndex(SkinDataArray[i], ShopItemsList[i].SkinList.size())) continue;
        Log::warning("NewShop: \"Selected Skin\" entry " + std::to_string(i) + " (\"" +
                     printable(SkinDataArray[i]) + "\") names no skin of \"" +
                     printable(ShopItemsList[i].Name) + "\"; it shows the first skin");
        SkinDataArray[i] = "0";
    }
    // Set last, once both lists are complete, since SaveData writes them over the stored layout as
    // soon as this is true.
    ready_ = true;
}

// All three lists must cover the index. The two data lists are empty until loadArrays has run, so
// a call that comes too early is refused here, as is the -1 that planeNamed gives for an unknown
// name.
bool NewShop::knownPlane(int i, std::string_view what) const {
    const auto known = [i](std::size_t count) {
        return i >= 0 && static_cast<std::size_t>(i) < count;
    };
    if (known(ShopItemsList.size()) && known(ShopDataArray.size()) && known(SkinDataArray.size())) {
        return true;
    }
    Log::warning("NewShop: " + std::string(what) + " for plane " + std::to_string(i) +
                 ", which the shop has no entry for; nothing changes");
    return false;
}

// Falls back to skin 0 for a plane outside the lists or an entry that names no skin, so the result
// can index the skin list of any plane in a usable catalogue.
int NewShop::shown(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= SkinDataArray.size() ||
        static_cast<std::size_t>(i) >= ShopItemsList.size()) {
        return 0;
    }
    const std::size_t skins = ShopItemsList[static_cast<std::size_t>(i)].SkinList.size();
    return shownIndex(SkinDataArray[static_cast<std::size_t>(i)], skins).value_or(0);
}

// The plane index is not checked here, so callers go through knownPlane first. A skin past the end
// of the flags counts as not owned.
bool NewShop::owned(int i, int skin) const {
    const std::string& flags = ShopDataArray[static_cast<std::size_t>(i)];
    return skin >= 0 && static_cast<std::size_t>(skin) < flags.size() &&
           flags[static_cast<std::size_t>(skin)] == '1';
}

void NewShop::setOwned(int i, int skin) {
    std::string& flags = ShopDataArray[static_cast<std::size_t>(i)];
    // For skin 2, the flags "1" first grow to "100" and then become "101", so the skin in between
    // stays unowned. The skin index must not be negative.
    if (flags.size() <= static_cast<std::size_t>(skin)) {
        flags.resize(static_cast<std::size_t>(skin) + 1, '0');
    }
    flags[static_cast<std::size_t>(skin)] = '1';
    Log::info("Shop Data Temp: " + printable(flags));
}

// Only the first element of the list is used. An empty one gives way to the layout's default, and
// loading and saving both ask here, so they agree on the separator.
std::string_view NewShop::separator() const {
    if (seperator.empty() || seperator.front().empty()) return kLayoutSeparator;
    return seperator.front();
}

void NewShop::ItemInitiation(int i, GameObject& Item, int /*SNum*/) {
    // The parameter hides the member of the same name, hence the explicit this.
    this->Item = Item;
    const platform::Ref<NewShop> shop(this);
    struct Binding {
        std::string_view child;
        void (NewShop::*handler)(int);
    };
    for (const Binding& b : {Binding{kBuyButton, &NewShop::OnShopItemBtnClick},
                             Binding{kNextSkinButton, &NewShop::OnRightSkinBtnClick},
                             Binding{kPreviousSkinButton, &NewShop::OnLeftSkinBtnClick}}) {
        Button* button = cardPart<Button>(Item, b.child);
        if (!button) {
            Log::error("NewShop: entry " + std::to_string(i) + " has no button \"" +
                       std::string(b.child) + "\"; that button does nothing");
            continue;
        }
        // The click carries the plane's index, which holds because entries are created in
        // catalogue order. The shop is held as a Ref and tested on every click, so a click does
        // nothing once that Ref is null.
        button->onClick.add([shop, i, handler = b.handler] {
            if (NewShop* s = shop.get()) (s->*handler)(i);
        });
    }
}

// Redraws one card from the lists, the catalogue and the stored "Plane". It checks the plane, the
// skin and the card's parts before changing anything, so a refused call leaves both the card and
// the catalogue entry as they were.
void NewShop::ItemUpdate(int i, int SNum) {
    if (!knownPlane(i, "ItemUpdate")) return;
    ShopItem& plane = ShopItemsList[static_cast<std::size_t>(i)];
    if (SNum < 0 || static_cast<std::size_t>(SNum) >= plane.SkinList.size()) {
        Log::warning("NewShop: ItemUpdate for skin " + std::to_string(SNum) + " of \"" +
                     printable(plane.Name) + "\", which has " +
                     std::to_string(plane.SkinList.size()) + " skins; nothing changes");
        return;
    }
    GameObject* entry = static_cast<std::size_t>(i) < entries_.size()
                            ? entries_[static_cast<std::size_t>(i)].get()
                            : nullptr;
    const std::optional<ShopCardParts> parts = entry ? findParts(*entry) : std::nullopt;
    if (!parts) {
        Log::error("NewShop: entry " + std::to_string(i) +
                   " is missing or lacks the parts of a shop entry; it is not refreshed");
        return;
    }
    // These members describe whichever card was refreshed last; after UpdateAllItems that is
    // normally the last plane's card, not the selected one.
    Item = entry;
    buyBtn = parts->buy;
    skinRight = parts->right;
    skinLeft = parts->left;
    RightBtnGameObj = &parts->right->gameObject();
    LeftBtnGameObj = &parts->left->gameObject();
    selectedframe = parts->frame;
    coinimage = parts->coin;
    pricetext = parts->price;

    const std::string& flags = ShopDataArray[static_cast<std::size_t>(i)];
    Skin& skin = plane.SkinList[static_cast<std::size_t>(SNum)];
    skin.SkinIsPurchased = owned(i, SNum);
    // Compares with the saved text, so browse() has to store the new index before it asks for a
    // redraw.
    skin.SkinIsSelected = SkinDataArray[static_cast<std::size_t>(i)] == std::to_string(SNum);

    plane.Skin = skin.Name;
    parts->name->TextId = skin.Name;
    showMoveLine(*parts, plane.Name);
    plane.Image = skin.Image;
    parts->picture->picture = skin.Image;
    plane.Price = skin.Price;
    parts->price->text = std::to_string(plane.Price);

    // Selection follows the stored "Plane", so a handler that changes it must write the key first
    // and then redraw all cards, or the old card would keep its frame.
    plane.isSelected = plane.Name == read(prefs(), keys::Plane);
    parts->frame->gameObject().setActive(plane.isSelected);
    // An owned plane with a single skin has nothing to browse.
    const bool browsable = flags != "1" && plane.isSelected;
    parts->right->gameObject().setActive(browsable);
    parts->left->gameObject().setActive(browsable);

    // Owning the skin on show unlocks the whole plane, and no method here locks it again, so
    // browsing on to an unowned skin keeps the buy button usable.
    if (skin.SkinIsPurchased) plane.isAvailable = true;
    if (!plane.isAvailable) {
        parts->buy->interactable = false;
        parts->buyLabel->TextId = kNotAvailableText;
        parts->picture->color = kUnavailableTint;
        // Replaces the real name set above, so a locked plane's name is not shown. The early
        // return also skips the purchase state, which would restyle the buy button.
        parts->name->TextId = kUnknownName;
        parts->coin->gameObject().setActive(false);
        parts->price->gameObject().setActive(false);
        return;
    }
    parts->picture->color = kAvailableTint;
    parts->buy->interactable = true;
    showPurchaseState(*parts, skin.SkinIsPurchased, plane.isSelected,
                      {buycolor, choosecolor, selectedcolor});
}

void NewShop::UpdateAllItems() {
    for (int i = 0; i < static_cast<int>(ShopItemsList.size()); ++i) ItemUpdate(i, shown(i));
}

// Both lists are written whole, joined with the separator they were split by, so every part must
// be in place before a save.
void NewShop::SaveData() {
    if (!ready_) {
        // Before creation the lists are empty, and saving them would wipe the stored layout.
        Log::warning("NewShop: SaveData before the shop has its lists; nothing is saved");
        return;
    }
    PreferenceStore& store = prefs();
    write(store, keys::SelectedSkin, joinParts(SkinDataArray, separator()));
    write(store, keys::BoughtPlanes, joinParts(ShopDataArray, separator()));
}

// One button does three things, depending on the skin on show: an owned skin is put to use, an
// affordable one is bought, and one that costs too much fires the no-coins trigger. Each path
// saves before it redraws.
void NewShop::OnShopItemBtnClick(int i) {
    if (!knownPlane(i, "OnShopItemBtnClick")) return;
    PreferenceStore& store = prefs();
    const ShopItem& plane = ShopItemsList[static_cast<std::size_t>(i)];
    const int k = shown(i);
    const Skin& skin = plane.SkinList[static_cast<std::size_t>(k)];
    // Ownership is tested before the price, so choosing a skin the player already has costs
    // nothing.
    if (owned(i, k)) {
        write(store, keys::Plane, plane.Name);
    } else if (read(store, keys::money) < skin.Price) {
        if (owned(i, 0)) {
            // Falls back to the plane's own skin, which is then the one in use.
            const std::string& first = plane.SkinList.front().Name;
            write(store, keys::Skin, first);
            SkinDataArray[static_cast<std::size_t>(i)] = "0";
            write(store, keys::Plane, first);
        }
        if (NoCoins) NoCoins->setTrigger(kNoCoinsTrigger);
        // This path saves, redraws and returns by itself, because the shared ending below would
        // store a skin that was not paid for as the one in use.
        SaveData();
        UpdateAllItems();
        return;
    } else {
        // The balance covers the price here, since the branch above took every smaller one: 500
        // coins buy a skin priced 500 and leave 0.
        write(store, keys::money, read(store, keys::money) - skin.Price);
        setOwned(i, k);
    }
    write(store, keys::Skin, skin.Name);
    SaveData();
    UpdateAllItems();
}

void NewShop::OnRightSkinBtnClick(int i) {
    if (!knownPlane(i, "OnRightSkinBtnClick")) return;
    const int n = shown(i);
    Log::info("Old Skin num: " + std::to_string(n));
    // Bounded by the skin list, not the flag string: a flag string from a
    // catalogue that had more skins must not lead past the skins there are.
    const int skins = static_cast<int>(ShopItemsList[static_cast<std::size_t>(i)].SkinList.size());
    // Wraps at the end: with 3 skins the steps run 0, 1, 2 and back to 0. A single skin stays at
    // 0.
    browse(i, n < skins - 1 ? n + 1 : 0);
}

void NewShop::OnLeftSkinBtnClick(int i) {
    if (!knownPlane(i, "OnLeftSkinBtnClick")) return;
    int n = shown(i);
    Log::info("Old Skin num: " + std::to_string(n));
    // From the first skin, n becomes the number of skins, so the step below lands on the last:
    // with 3 skins, 0 turns into 3 and then 2.
    if (n <= 0) n = static_cast<int>(ShopItemsList[static_cast<std::size_t>(i)].SkinList.size());
    browse(i, n - 1);
}

// Expects a valid plane and skin index, which both arrow handlers ensure. The position is saved
// even for an unowned skin, so the card opens on it next time.
void NewShop::browse(int i, int to) {
    Log::info("Skin num: " + std::to_string(to));
    SkinDataArray[static_cast<std::size_t>(i)] = std::to_string(to);
    SaveData();
    ItemUpdate(i, to);
    // Only an owned skin becomes the one in use; looking at an unowned one leaves the stored
    // "Skin" alone.
    if (owned(i, to)) {
        write(
            prefs(), keys::Skin,
            ShopItemsList[static_cast<std::size_t>(i)].SkinList[static_cast<std::size_t>(to)].Name);
    }
}

void NewShop::NewIceDragon() {
    grant(planeNamed(shared::kIceDragon), "NewIceDragon");
}

void NewShop::NewRedPhoenix() {
    grant(planeNamed(shared::kRedPhoenix), "NewRedPhoenix");
}

// Gives a plane with its first skin and puts it to use without touching the coins. A plane missing
// from the catalogue arrives as -1 and ends in a warning that names the caller.
void NewShop::grant(int p, std::string_view what) {
    if (!knownPlane(p, what)) return;
    ShopItem& plane = ShopItemsList[static_cast<std::size_t>(p)];
    plane.isAvailable = true;
    plane.isSelected = true;
    Skin& first = plane.SkinList.front();
    first.SkinIsPurchased = true;
    first.SkinIsSelected = true;
    // This flag is what gets saved; the fields set above live only in the catalogue in memory.
    setOwned(p, 0);
    PreferenceStore& store = prefs();
    write(store, keys::Plane, plane.Name);
    write(store, keys::Skin, first.Name);
    SaveData();
    // Redraws every card, not just the granted one, so the plane used until now loses its frame
    // and arrows.
    UpdateAllItems();
}

void NewShop::describe(platform::Description& out) const {
    // No separator is passed for either list, so the dump does not follow a custom `seperator`.
    out.field("ShopDataArray", joinParts(ShopDataArray));
    out.field("SkinDataArray", joinParts(SkinDataArray));
    out.field("SelectedPlanesTemp", SelectedPlanesTemp);
    out.field("BoughtPlanesTemp", BoughtPlanesTemp);
    out.field("Plane", Plane);
    out.field("money", money);
    out.field("NumberOfPlanestemp", NumberOfPlanestemp);
    out.field("NumberOfSkinstemp", NumberOfSkinstemp);
    out.field("reset", reset);
    out.field("ShopScrollView", ShopScrollView.get());
    out.field("viewPortContent", viewPortContent.get());
    out.field("Item", Item.get());
}

}  // namespace progression
