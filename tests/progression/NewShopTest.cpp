// The shop behaviour in the real shop panel on a real engine: what a store
// lays out and each entry shows, buying, choosing, browsing, running short of
// coins, the event grants, and stored layouts that are old, current or damaged.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "localization/Fontcontroller.h"
#include "localization/I18nTextTranslator.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "progression/NewShop.h"
#include "progression/ShopLayout.h"
#include "scenes/ShopPanel.h"
#include "scenes/UiBuilder.h"
#include "shared/PlaneCatalogue.h"
#include "shared/PrefKeys.h"
#include "support/TestWorld.h"

namespace progression {
namespace keys = shared::keys;
namespace {

using platform::Color;
using platform::GameObject;
using platform::Log;
using platform::LogLevel;
using platform::PreferenceStore;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
// One part for each plane and in it one flag for each skin, '1' meaning owned. Here the first
// plane has two skins with the first owned, and the second plane has three with none owned. The
// flags add up to 2 + 3 + 5 * 2 + 1 + 1 = 17, the number of skins stored beside them.
const std::string kFreshBought = "10,000,00,00,00,00,00,0,0";
// One entry for each plane: the index of the skin its shop entry shows, whether or not that skin
// is owned.
const std::string kFreshShown = "0,0,0,0,0,0,0,0,0";
// The layouts here are written for the catalogue's first nine planes; planes
// added after them are appended and change none of these layouts' meaning.
constexpr std::size_t kLayoutPlanes = 9;
// Looked up by name so the tests follow the catalogue's order. A missing name makes value() throw
// while statics are initialised, before a test has started.
const int kIceDragon = static_cast<int>(shared::planeIndex(shared::kIceDragon).value());
const int kRedPhoenix = static_cast<int>(shared::planeIndex(shared::kRedPhoenix).value());

// A canvas with the shop panel in it; the shop is created by the first frame,
// so a test fills the store between making the scene and open().
struct ShopScene {
    testing_support::TestWorld world{build};

    // Static, because the world member takes it as a plain function while the ShopScene is still
    // being constructed. The world can run it again when the scene is restarted.
    static void build(platform::Scene& scene) {
        GameObject& canvas = scene.createObject("Canvas");
        canvas.addComponent<platform::Canvas>();
        canvas.addComponent<localization::Fontcontroller>();
        GameObject& panel = scenes::widget(
            scene, canvas, "Panel", scenes::Placement::at({0.5f, 0.5f}, {}, {700.0f, 400.0f}));
        // The list is cut to nine here, before the first frame, because that frame lays out the
        // store and builds the entries from whatever the list then holds.
        scenes::buildShopPanel(scene, panel)
            .getComponent<NewShop>()
            ->ShopItemsList.resize(kLayoutPlanes);
    }

    PreferenceStore& store() { return world.engine.prefs(); }
    // Found anew on each call: starting the scene again builds another shop, and a reference kept
    // from before would point to the old one.
    NewShop& shop() { return *world.scene().findComponent<NewShop>(); }
    void open() { world.frames(1); }
    // The store laid out for the catalogue with `plane` in use.
    void lay(const std::string& bought, const std::string& shown = kFreshShown,
             const std::string& plane = "boost") {
        write(store(), keys::Plane, plane);
        write(store(), keys::Skin, plane);
        write(store(), keys::BoughtPlanes, bought);
        write(store(), keys::SelectedSkin, shown);
        // These are the counts a fresh store ends up with, so the shop takes the layout as
        // current. Smaller counts would send it down the upgrade path, which other tests cover.
        write(store(), keys::NumberOfPlanes, 9);
        write(store(), keys::NumberOfSkins, 17);
    }

    // Entries are children of the scroll view in plane order and exist only after open(). The at()
    // call throws if the plane has no entry.
    GameObject& part(int plane, std::string_view child) {
        GameObject& entry = *shop().ShopScrollView->children().at(static_cast<std::size_t>(plane));
        return *entry.child(child);
    }
    bool shown(int plane, std::string_view child) { return part(plane, child).activeSelf(); }
    // Reads the translation key and not the displayed text, so the expectations do not depend on a
    // language.
    const std::string& name(int plane) {
        return part(plane, NewShop::kNameLabel)
            .getComponent<localization::I18nTextTranslator>()
            ->TextId;
    }
    const std::string& caption(int plane) {
        return part(plane, NewShop::kBuyButton)
            .getComponentInChildren<localization::I18nTextTranslator>()
            ->TextId;
    }
    const std::string& price(int plane) {
        return part(plane, NewShop::kPriceText).getComponent<platform::Text>()->text;
    }
    // True only when both buttons are shown.
    bool browsable(int plane) {
        return shown(plane, NewShop::kNextSkinButton) && shown(plane, NewShop::kPreviousSkinButton);
    }
    // Clicks as a finger would: a hidden or disabled button does nothing.
    bool click(int plane, std::string_view child) {
        return part(plane, child).getComponent<platform::Button>()->click();
    }
    // Runs a frame after the click so the entries can catch up with the store. A test that must
    // look at the state right after a click calls click() instead.
    void press(int plane, std::string_view child) {
        ASSERT_TRUE(click(plane, child)) << "plane " << plane << " child " << child;
        world.frames(1);
    }
    // Copies the values, so a snapshot stays as it was while the store changes. Comparing two of
    // them covers added and removed keys as well as changed values.
    std::map<std::string, platform::PrefValue> snapshot() {
        std::map<std::string, platform::PrefValue> all;
        for (const auto& e : store().sortedEntries()) all.emplace(e.key, *e.value);
        return all;
    }
    // Taken from the shop's own list, so the tests hold no catalogue prices and survive a price
    // change.
    int priceOf(int plane, int skin) {
        return shop()
            .ShopItemsList.at(static_cast<std::size_t>(plane))
            .SkinList.at(static_cast<std::size_t>(skin))
            .Price;
    }
};

TEST(NewShop, AFreshStoreIsLaidOutAndEveryEntryShowsItsState) {
    ShopScene s;
    s.open();
    EXPECT_EQ(read(s.store(), keys::Plane), "boost");
    EXPECT_EQ(read(s.store(), keys::Skin), "boost");
    EXPECT_EQ(read(s.store(), keys::SelectedSkin), kFreshShown);
    EXPECT_EQ(read(s.store(), keys::BoughtPlanes), kFreshBought);
    EXPECT_EQ(read(s.store(), keys::NumberOfPlanes), 9);
    EXPECT_EQ(read(s.store(), keys::NumberOfSkins), 17);
    EXPECT_TRUE(Log::contains(LogLevel::Info, "Shop Item List Count 9"));
    EXPECT_TRUE(Log::contains(LogLevel::Info, "shop initiated"));

    ASSERT_EQ(s.shop().ShopScrollView->children().size(), 9u);
    for (int p = 0; p < 9; ++p) {
        const std::string plane = s.shop().ShopItemsList[static_cast<std::size_t>(p)].Name;
        // The nine planes fall into three groups: plane 0 is in use, planes 1 to 6 are for sale,
        // and planes 7 and 8 are the event planes, which a fresh store does not offer.
        const bool inUse = p == 0;
        const bool forSale = p >= 1 && p <= 6;
        const bool available = p <= 6;
        EXPECT_EQ(s.caption(p), inUse ? "Selected" : forSale ? "Buy" : "Not available") << plane;
        EXPECT_EQ(s.name(p), available ? plane : "?") << plane;
        EXPECT_EQ(s.shown(p, NewShop::kCoinIcon), forSale) << plane;
        EXPECT_EQ(s.shown(p, NewShop::kPriceText), forSale) << plane;
        if (forSale) {
            EXPECT_EQ(s.price(p), std::to_string(s.priceOf(p, 0))) << plane;
        }
        EXPECT_EQ(s.browsable(p), inUse) << plane;
        EXPECT_EQ(s.shown(p, NewShop::kSelectedFrame), inUse) << plane;
        // The button of the plane in use stays enabled too; only the unavailable planes have
        // theirs switched off, along with a "?" for a name and a black picture.
        EXPECT_EQ(s.part(p, NewShop::kBuyButton).getComponent<platform::Button>()->interactable,
                  available)
            << plane;
        EXPECT_EQ(s.part(p, NewShop::kPicture).getComponent<platform::UiImage>()->color,
                  available ? kWhite : kBlack)
            << plane;
    }
}

TEST(NewShop, BuyingWithExactlyThePriceThenChoosingTheNewPlane) {
    ShopScene s;
    write(s.store(), keys::money, 100);
    s.open();
    // The balance is set to exactly the price, the edge where a purchase must still succeed and
    // leave zero.
    const int price = s.priceOf(1, 0);
    write(s.store(), keys::money, price);

    s.press(1, NewShop::kBuyButton);
    EXPECT_EQ(read(s.store(), keys::money), 0);
    // Just the first flag of the second part changes, since the entry shows skin 0; the plane's
    // other two skins remain for sale.
    EXPECT_EQ(read(s.store(), keys::BoughtPlanes), "10,100,00,00,00,00,00,0,0");
    EXPECT_TRUE(Log::contains(LogLevel::Info, "Shop Data Temp: 100"));
    // Buying already stores the new skin, but the plane in use stays "boost". It takes the second
    // press, on the button now reading "Choose", to change the plane.
    EXPECT_EQ(read(s.store(), keys::Skin), "spike");
    EXPECT_EQ(read(s.store(), keys::Plane), "boost");
    EXPECT_EQ(s.caption(1), "Choose");
    EXPECT_FALSE(s.shown(1, NewShop::kPriceText));
    // Owning a plane is not enough to browse its skins; the arrows belong to the plane in use and
    // move over with the second press.
    EXPECT_FALSE(s.browsable(1));

    s.press(1, NewShop::kBuyButton);
    EXPECT_EQ(read(s.store(), keys::Plane), "spike");
    EXPECT_EQ(read(s.store(), keys::Skin), "spike");
    EXPECT_EQ(read(s.store(), keys::money), 0);
    EXPECT_EQ(s.caption(1), "Selected");
    EXPECT_TRUE(s.shown(1, NewShop::kSelectedFrame));
    EXPECT_TRUE(s.browsable(1));
    EXPECT_EQ(s.caption(0), "Choose");
    EXPECT_FALSE(s.shown(0, NewShop::kSelectedFrame));
    EXPECT_FALSE(s.browsable(0));
}

TEST(NewShop, BrowsingThePlaneInUseWrapsAndEquipsOnlyOwnedSkins) {
    ShopScene s;
    // Spike owns its first and third skins, so the second is a gap that browsing must cross
    // without equipping it.
    s.lay("10,101,00,00,00,00,00,0,0", kFreshShown, "spike");
    s.open();
    struct Step {
        std::string_view button;
        int index;
        const char* skinKey;
        const char* caption;
    };
    // From index 0 the steps go 1, 2, 0 forwards and 2, 1, 0 backwards, wrapping at both ends. At
    // index 1 the stored skin stays what it was: "spike" when coming from 0, "bat spike" when
    // coming from 2. Owned skins are equipped as soon as they are shown.
    const Step steps[] = {
        {NewShop::kNextSkinButton, 1, "spike", "Buy"},
        {NewShop::kNextSkinButton, 2, "bat spike", "Selected"},
        {NewShop::kNextSkinButton, 0, "spike", "Selected"},
        {NewShop::kPreviousSkinButton, 2, "bat spike", "Selected"},
        {NewShop::kPreviousSkinButton, 1, "bat spike", "Buy"},
        {NewShop::kPreviousSkinButton, 0, "spike", "Selected"},
    };
    for (const Step& step : steps) {
        s.press(1, step.button);
        const auto& skin = s.shop().ShopItemsList[1].SkinList[static_cast<std::size_t>(step.index)];
        // The shown index is saved at each step, even for a skin that is not owned, so it can
        // differ from the skin in use.
        EXPECT_EQ(splitParts(read(s.store(), keys::SelectedSkin))[1], std::to_string(step.index));
        EXPECT_EQ(s.name(1), skin.Name);
        EXPECT_EQ(read(s.store(), keys::Skin), step.skinKey) << skin.Name;
        EXPECT_EQ(s.caption(1), step.caption) << skin.Name;
        const bool forSale = std::string(step.caption) == "Buy";
        EXPECT_EQ(s.shown(1, NewShop::kPriceText), forSale) << skin.Name;
        if (forSale) {
            EXPECT_EQ(s.price(1), std::to_string(skin.Price));
        }
        EXPECT_EQ(read(s.store(), keys::Plane), "spike");
    }
}

TEST(NewShop, BrowsingStaysInsideTheSkinListWhenTheFlagsAreLonger) {
    ShopScene s;
    // Seven flags stand against a list of three skins. Wrapping by the number of flags would carry
    // the index to 3 and beyond the list.
    s.lay("10,1000000,00,00,00,00,00,0,0", kFreshShown, "spike");
    s.open();
    std::vector<int> seen;
    for (int step = 0; step < 4; ++step) {
        s.press(1, NewShop::kNextSkinButton);
        seen.push_back(std::stoi(splitParts(read(s.store(), keys::SelectedSkin))[1]));
    }
    // Wrapping by the skin list gives 1, 2, 0, 1. The two steps back that follow go to 0 and then
    // round to 2.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    s.press(1, NewShop::kPreviousSkinButton);
    s.press(1, NewShop::kPreviousSkinButton);
    EXPECT_EQ(splitParts(read(s.store(), keys::SelectedSkin))[1], "2");
}

TEST(NewShop, AnUnaffordableSkinPlaysNoCoinsAndFallsBackOnlyToAnOwnedFirstSkin) {
    struct Case {
        const char* what;
        int plane;
        std::string shown;
        std::string planeAfter;
        std::string skinAfter;
        std::string shownAfter;
    };
    // With 10 coins no purchase here succeeds. Spike's first skin is owned, so the failed purchase
    // of its second falls back to index 0 and puts spike in use. Pulse owns nothing to fall back
    // on, so the plane, the skin and even the browsed index stay as they were.
    const Case cases[] = {
        {"spike's first skin is owned, its second is shown", 1, "0,1,0,0,0,0,0,0,0", "spike",
         "spike", kFreshShown},
        {"pulse's first skin is not owned", 2, kFreshShown, "boost", "boost", kFreshShown},
        {"pulse, browsed to its second skin earlier", 2, "0,0,1,0,0,0,0,0,0", "boost", "boost",
         "0,0,1,0,0,0,0,0,0"},
    };
    for (const Case& c : cases) {
        ShopScene s;
        s.lay("10,100,00,00,00,00,00,0,0", c.shown);
        write(s.store(), keys::money, 10);
        s.open();
        // A bare click, because the trigger is checked before the next frame has a chance to
        // consume it.
        ASSERT_TRUE(s.click(c.plane, NewShop::kBuyButton)) << c.what;
        EXPECT_TRUE(s.shop().NoCoins->triggerSet(NewShop::kNoCoinsTrigger)) << c.what;
        s.world.frames(1);
        EXPECT_EQ(read(s.store(), keys::money), 10) << c.what;
        EXPECT_EQ(read(s.store(), keys::BoughtPlanes), "10,100,00,00,00,00,00,0,0") << c.what;
        EXPECT_EQ(read(s.store(), keys::Plane), c.planeAfter) << c.what;
        EXPECT_EQ(read(s.store(), keys::Skin), c.skinAfter) << c.what;
        EXPECT_EQ(read(s.store(), keys::SelectedSkin), c.shownAfter) << c.what;
    }
}

TEST(NewShop, GrantedEventPlanesAreInUseAndNeverShowBrowseButtons) {
    struct Case {
        const char* what;
        int plane;
        // Grants now, or lays out a store that holds an earlier session's grant.
        std::function<void(ShopScene&)> grant;
    };
    // Builds a case's setup from stored values. The returned function keeps the two pointers by
    // value; they refer to string literals, which outlive it.
    const auto earlier = [](const char* bought, const char* plane) {
        return [bought, plane](ShopScene& s) {
            s.lay(bought, kFreshShown, plane);
            s.open();
        };
    };
    const Case cases[] = {
        {"ice dragon granted now", kIceDragon,
         [](ShopScene& s) {
             s.open();
             // Called after open(), because a grant made before the shop is created changes
             // nothing.
             s.shop().NewIceDragon();
             EXPECT_TRUE(Log::contains(LogLevel::Info, "Shop Data Temp: 1"));
             s.world.frames(1);
         }},
        {"red phoenix granted now", kRedPhoenix,
         [](ShopScene& s) {
             s.open();
             s.shop().NewRedPhoenix();
             s.world.frames(1);
         }},
        {"red phoenix granted in an earlier session", kRedPhoenix,
         earlier("10,000,00,00,00,00,00,0,1", "red phoenix")},
    };
    for (const Case& c : cases) {
        ShopScene s;
        c.grant(s);
        // The plane's name also serves as the key of its first skin, so the same string is
        // expected for both the plane and the skin.
        const std::string name = s.shop().ShopItemsList[static_cast<std::size_t>(c.plane)].Name;
        EXPECT_EQ(read(s.store(), keys::Plane), name) << c.what;
        EXPECT_EQ(read(s.store(), keys::Skin), name) << c.what;
        EXPECT_EQ(
            splitParts(read(s.store(), keys::BoughtPlanes))[static_cast<std::size_t>(c.plane)], "1")
            << c.what;
        EXPECT_EQ(read(s.store(), keys::SelectedSkin), kFreshShown) << c.what;
        EXPECT_EQ(s.caption(c.plane), "Selected") << c.what;
        EXPECT_EQ(s.name(c.plane), name) << c.what;
        EXPECT_TRUE(s.shown(c.plane, NewShop::kSelectedFrame)) << c.what;
        // An event plane has a single skin, so even while in use it has nothing to browse, unlike
        // the planes of the regular shop.
        EXPECT_FALSE(s.browsable(c.plane)) << c.what;
        EXPECT_EQ(s.caption(0), "Choose") << c.what;
    }
}

TEST(NewShop, TheIceDragonIsOnSaleWhenTheStoreSaysSo) {
    ShopScene s;
    // Written before the first frame, which decides what is on offer. The value is the text
    // "true", and it affects this plane alone: the red phoenix stays unavailable.
    write(s.store(), keys::HasIceDragon, "true");
    s.open();
    EXPECT_EQ(s.caption(kIceDragon), "Buy");
    EXPECT_EQ(s.name(kIceDragon), "ice dragon");
    EXPECT_TRUE(s.shown(kIceDragon, NewShop::kPriceText));
    EXPECT_EQ(s.caption(kRedPhoenix), "Not available");
}

TEST(NewShop, OlderAndSmallerLayoutsAreUpgradedOnceAndASecondCreationChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(PreferenceStore&)> stored;
        std::string bought;
        std::string shown;
    };
    // Upgrading keeps what was owned and fills the rest with zeros. In the four-plane case "1"
    // grows to "10" and "10" to "100", and five unowned planes are appended. The flat "1101" has
    // no commas; its three ones become boost's first skin and spike's first two. The seven-plane
    // parts already have full length, so two planes are added and pulse's shown index 1 survives.
    const Case cases[] = {
        {"fresh store", [](PreferenceStore&) {}, kFreshBought, kFreshShown},
        {"older shop flags 1101",
         [](PreferenceStore& p) {
             write(p, keys::Plane, "spike");
             write(p, keys::BoughtPlanes, "1101");
             write(p, keys::SelectedSkin, "0,0,0,0");
             write(p, keys::NumberOfPlanes, 4);
         },
         "10,110,00,00,00,00,00,0,0", kFreshShown},
        {"four-plane layout",
         [](PreferenceStore& p) {
             write(p, keys::Plane, "boost");
             write(p, keys::BoughtPlanes, "1,10,1,0");
             write(p, keys::SelectedSkin, "0,0,0,0");
             write(p, keys::NumberOfPlanes, 4);
             write(p, keys::NumberOfSkins, 5);
         },
         "10,100,10,00,00,00,00,0,0", kFreshShown},
        {"seven-plane layout",
         [](PreferenceStore& p) {
             write(p, keys::Plane, "pulse");
             write(p, keys::BoughtPlanes, "10,100,11,00,00,00,00");
             write(p, keys::SelectedSkin, "0,0,1,0,0,0,0");
             write(p, keys::NumberOfPlanes, 7);
             write(p, keys::NumberOfSkins, 15);
         },
         "10,100,11,00,00,00,00,0,0", "0,0,1,0,0,0,0,0,0"},
    };
    for (const Case& c : cases) {
        ShopScene s;
        c.stored(s.store());
        s.open();
        EXPECT_EQ(read(s.store(), keys::BoughtPlanes), c.bought) << c.what;
        EXPECT_EQ(read(s.store(), keys::SelectedSkin), c.shown) << c.what;
        EXPECT_EQ(read(s.store(), keys::NumberOfPlanes), 9) << c.what;
        // Starting the scene again creates a second shop on the same store. Equal snapshots show
        // that an upgraded layout is recognised as current and is not converted twice.
        const auto once = s.snapshot();
        s.world.engine.startScene("Test");
        s.open();
        EXPECT_EQ(s.snapshot(), once) << c.what;
        // An old layout is not a damaged one, so it must pass without a warning.
        EXPECT_FALSE(Log::contains(LogLevel::Warning, "NewShop")) << c.what;
    }
}

TEST(NewShop, TheOlderShopsOwnedSkinsCanBeChosenAndTheirNewSkinsBought) {
    ShopScene s;
    write(s.store(), keys::Plane, "spike");
    // No plane count is stored with these flags, unlike in the upgrade cases, and they are still
    // recognised as the older form.
    write(s.store(), keys::BoughtPlanes, "1101");
    write(s.store(), keys::money, 1000);
    s.open();
    EXPECT_EQ(s.caption(1), "Selected");
    s.press(1, NewShop::kNextSkinButton);
    EXPECT_EQ(read(s.store(), keys::Skin), "spike DX");
    s.press(1, NewShop::kNextSkinButton);
    EXPECT_EQ(s.caption(1), "Buy");
    // Spike is already in use, so one press both buys the skin and equips it. The part goes from
    // "110" to "111".
    s.press(1, NewShop::kBuyButton);
    EXPECT_EQ(read(s.store(), keys::Skin), "bat spike");
    EXPECT_EQ(splitParts(read(s.store(), keys::BoughtPlanes))[1], "111");
}

TEST(NewShop, ADamagedLayoutIsFilledOutWithAWarningAndNeverReadPast) {
    struct Case {
        const char* what;
        std::string bought;
        std::string shown;
        std::string boughtAfter;
        std::string shownAfter;
        const char* warning;
    };
    // Missing flags are filled with zeros, so "10,10" keeps both parts and the second grows to
    // "100". In the last case "x" is no number, 7 lies past the list, the next entry has no digits
    // and -1 is negative; each becomes 0, the index of a skin that exists.
    const Case cases[] = {
        {"too few parts and flags", "10,10", kFreshShown, "10,100,00,00,00,00,00,0,0", kFreshShown,
         "fewer parts or flags"},
        {"empty ownership", "", kFreshShown, "00,000,00,00,00,00,00,0,0", kFreshShown,
         "fewer parts or flags"},
        {"too few shown entries", kFreshBought, "0,0", kFreshBought, kFreshShown, "fewer entries"},
        {"shown entries that name no skin", kFreshBought, "0,x,7,,-1,0,0,0,0", kFreshBought,
         kFreshShown, "names no skin"},
    };
    for (const Case& c : cases) {
        ShopScene s;
        s.lay(c.bought, c.shown);
        s.open();
        EXPECT_TRUE(Log::contains(LogLevel::Warning, c.warning)) << c.what;
        EXPECT_EQ(read(s.store(), keys::BoughtPlanes), c.boughtAfter) << c.what;
        EXPECT_EQ(read(s.store(), keys::SelectedSkin), c.shownAfter) << c.what;
        NewShop& shop = s.shop();
        for (int p = 0; p < 9; ++p) {
            EXPECT_FALSE(s.caption(p).empty()) << c.what;
            // The handlers are called directly, past hidden and disabled buttons, so unavailable
            // planes are exercised too. Three rounds are enough to go once round the longest list,
            // spike's three skins.
            for (int step = 0; step < 3; ++step) {
                shop.OnRightSkinBtnClick(p);
                shop.OnShopItemBtnClick(p);
            }
            shop.OnLeftSkinBtnClick(p);
            // shownIndex() has a value only if the stored entry names a skin in a list of this
            // size, so this proves the index stayed in range after all the calls.
            const auto index =
                shownIndex(shop.SkinDataArray[static_cast<std::size_t>(p)],
                           shop.ShopItemsList[static_cast<std::size_t>(p)].SkinList.size());
            EXPECT_TRUE(index.has_value()) << c.what << ", plane " << p;
        }
    }
}

// A tampered save with a multi-byte character among the flags: buying must
// not write '1' into the middle of it, which the store could never save.
TEST(NewShop, FlagsOtherThanZeroOrOneReadAsNotOwnedAndAreSavedAsZero) {
    ShopScene s;
    // The second part is four characters of two bytes each, so it counts as eight flags, none of
    // them '0' or '1'.
    s.lay("10,\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9,00,00,00,00,00,0,0");
    s.open();
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "\"BoughtPlanes\""));
    EXPECT_EQ(s.caption(1), "Buy");
    write(s.store(), keys::money, s.priceOf(1, 0));
    s.press(1, NewShop::kBuyButton);
    // All eight flags are rewritten as digits: the bought skin gets '1' and the other seven '0'.
    // The part keeps its length although spike has three skins.
    EXPECT_EQ(read(s.store(), keys::BoughtPlanes), "10,10000000,00,00,00,00,00,0,0");
    EXPECT_EQ(read(s.store(), keys::money), 0);
    EXPECT_EQ(read(s.store(), keys::Plane), "boost");
}

TEST(NewShop, CallsNamingPlanesOrSkinsItDoesNotHaveChangeNothing) {
    ShopScene s;
    s.lay("10,100,00,00,00,00,00,0,0");
    // No frame has run yet, so the shop's data lists are still empty. Saving now would replace the
    // stored layout with nothing.
    s.shop().SaveData();
    s.shop().NewRedPhoenix();
    EXPECT_EQ(read(s.store(), keys::BoughtPlanes), "10,100,00,00,00,00,00,0,0")
        << "calls before creation must not save the empty lists";
    EXPECT_EQ(read(s.store(), keys::Plane), "boost");
    s.open();
    // Enough coins that a stray purchase would go through and show up in the snapshot, so a lack
    // of money cannot hide it.
    write(s.store(), keys::money, 10000);
    const auto before = s.snapshot();
    Log::clear();
    // The numbers sit at or beyond the edges: 9 is one past the last plane, and skin 2 is one past
    // plane 0's two skins. The last call names a valid plane with a negative skin, so the skin is
    // checked separately from the plane.
    const std::function<void(NewShop&)> calls[] = {
        [](NewShop& shop) { shop.OnShopItemBtnClick(-1); },
        [](NewShop& shop) { shop.OnShopItemBtnClick(9); },
        [](NewShop& shop) { shop.OnRightSkinBtnClick(9); },
        [](NewShop& shop) { shop.OnLeftSkinBtnClick(-3); },
        [](NewShop& shop) { shop.ItemUpdate(0, 2); },
        [](NewShop& shop) { shop.ItemUpdate(7, -1); },
    };
    for (const auto& call : calls) {
        // Counted afresh for each call, so every call has to add a line of its own and cannot pass
        // on an earlier call's warning.
        const std::size_t warnings = Log::lines().size();
        call(s.shop());
        EXPECT_GT(Log::lines().size(), warnings);
        EXPECT_EQ(Log::lines().back().level, LogLevel::Warning) << Log::lines().back().text;
    }
    EXPECT_EQ(s.snapshot(), before);
}

}  // namespace
}  // namespace progression
