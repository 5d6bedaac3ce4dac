// The stored shop layout as plain strings: the first layout, the older-layout
// conversions, the catalogue-growth steps and the split of the stored lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "art/ArtCatalog.h"
#include "art/ArtNames.h"
#include "progression/ShopCatalogue.h"
#include "progression/ShopLayout.h"

namespace progression {
namespace {

// The layouts here are written for the catalogue's first nine planes; planes
// added after them are appended and change none of these layouts' meaning.
const std::vector<ShopItem> kCatalogue = [] {
    std::vector<ShopItem> first = shopCatalogue();
    // Cuts off planes added later, so the expected strings below stay nine parts long however far
    // the shop grows.
    first.resize(9);
    return first;
}();
// Planes are separated by commas and each has one digit per skin, 1 for owned. The nine planes
// have 2, 3, 2, 2, 2, 2, 2, 1 and 1 skins, 17 in all.
const std::string kFreshBought = "10,000,00,00,00,00,00,0,0";
// One entry per plane: the index of the skin shown for it, here the first everywhere.
const std::string kFreshShown = "0,0,0,0,0,0,0,0,0";

// What the shop's creation does to a stored layout.
ShopLayout upgraded(ShopLayout layout) {
    // The order matters. Growing fills up comma-separated parts, so flags such as "1101" must
    // first become "1,11,0,0,0" before they can grow to "10,110,00" and so on.
    convertOlderLayout(layout, kCatalogue);
    growLayout(layout, kCatalogue);
    return layout;
}

TEST(ShopLayout, SplitKeepsEmptyPartsAndJoinGivesTheValueBack) {
    struct Case {
        std::string value;
        std::vector<std::string> parts;
    };
    // A value with n commas gives n + 1 parts, so even an empty value has one part, an empty one.
    // Keeping empty parts holds each plane at its position in the list.
    for (const Case& c : {Case{"", {""}}, Case{"10", {"10"}}, Case{"1,,0", {"1", "", "0"}},
                          Case{",", {"", ""}}, Case{"10,000,0,", {"10", "000", "0", ""}}}) {
        EXPECT_EQ(splitParts(c.value), c.parts) << c.value;
        EXPECT_EQ(joinParts(c.parts), c.value) << c.value;
    }
    // A longer separator is matched as a whole, and an empty one leaves the value in a single
    // piece.
    EXPECT_EQ(splitParts("1;;0", ";;"), (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(splitParts("1,0", ""), std::vector<std::string>{"1,0"});
}

TEST(ShopLayout, TheFirstLayoutOwnsOnlyTheFirstSkinOfTheFirstPlane) {
    // The first layout depends on nothing but how many skins each plane has, so blank skins are
    // enough.
    const auto plane = [](int skins) {
        ShopItem item;
        item.SkinList.resize(static_cast<std::size_t>(skins));
        return item;
    };
    // Three planes with 1, 2 and 1 skins give three parts and a total of 4 skins. The last two
    // fields are those counts.
    EXPECT_EQ(firstLayout({plane(1), plane(2), plane(1)}), (ShopLayout{"1,00,0", "0,0,0", 3, 4}));
    EXPECT_EQ(firstLayout(kCatalogue), (ShopLayout{kFreshBought, kFreshShown, 9, 17}));
    EXPECT_EQ(firstLayout({}), ShopLayout{});
}

TEST(ShopLayout, TheCatalogueKeepsThePlanesAndSkinsStoredLayoutsWereMadeFor) {
    // Every stored "BoughtPlanes" and "Selected Skin" counts planes and skins
    // in this order; the older-layout conversion relies on planes 1 and 2.
    struct Plane {
        const char* name;
        std::vector<std::string> skins;
        bool forSale;
    };
    const Plane laidOut[] = {
        {"boost", {"boost", "undead boost"}, true},
        {"spike", {"spike", "spike DX", "bat spike"}, true},
        {"pulse", {"pulse", "jack-o-pulse"}, true},
        {"shotgun", {"shotgun", "wizard shotgun"}, true},
        {"smokey", {"smokey", "phantom smokey"}, true},
        {"katana", {"katana", "death katana"}, true},
        {"zappy", {"zappy", "frankenstine zappy"}, true},
        {"ice dragon", {"ice dragon"}, false},
        {"red phoenix", {"red phoenix"}, false},
    };
    const std::vector<ShopItem> catalogue = shopCatalogue();
    // The shop may hold more planes than these but not fewer. It stops the test before the loop
    // could index past the end.
    ASSERT_GE(catalogue.size(), std::size(laidOut));
    for (std::size_t i = 0; i < std::size(laidOut); ++i) {
        const ShopItem& item = catalogue[i];
        EXPECT_EQ(item.Name, laidOut[i].name);
        EXPECT_EQ(item.isAvailable, laidOut[i].forSale) << item.Name;
        std::vector<std::string> skins;
        for (const Skin& skin : item.SkinList) skins.push_back(skin.Name);
        EXPECT_EQ(skins, laidOut[i].skins) << item.Name;
    }
    EXPECT_EQ(catalogue[0].SkinList[0].Price, 0) << "the first plane is free";
}

// Covers the whole shop, not just the first nine planes, so a newly added plane is held to the
// same rules.
TEST(ShopLayout, EveryPlaneOfTheShopShowsItsOwnPicturesAndStartsOnItsFirstSkin) {
    for (const ShopItem& item : shopCatalogue()) {
        ASSERT_FALSE(item.SkinList.empty()) << item.Name;
        EXPECT_EQ(item.SkinList.front().Name, item.Name);
        EXPECT_EQ(item.Skin, item.Name);
        EXPECT_EQ(item.Price, item.SkinList.front().Price) << item.Name;
        for (const Skin& skin : item.SkinList) {
            EXPECT_EQ(skin.Image, art::names::plane(skin.Name));
            // A picture name in the right form is not enough; it must also be in the list of
            // pictures the art provides.
            const auto& drawn = art::pictureNames();
            EXPECT_NE(std::find(drawn.begin(), drawn.end(), skin.Image), drawn.end()) << skin.Name;
        }
    }
}

TEST(ShopLayout, OlderShopFlagsBecomeFivePlanePartsWhateverTheyHold) {
    struct Case {
        const char* flags;
        const char* parts;
    };
    // The second and fourth flags become the second plane's two skins and the third flag the third
    // plane, so "0011" gives "01" and "1". The first plane is owned whatever its flag says, and a
    // character that is not a flag counts as not owned, as "ab1c" shows.
    for (const Case& c :
         {Case{"1101", "1,11,0,0,0"}, Case{"1000", "1,00,0,0,0"}, Case{"0011", "1,01,1,0,0"},
          Case{"1111", "1,11,1,0,0"}, Case{"ab1c", "1,00,1,0,0"}}) {
        EXPECT_EQ(convertOlderFlags(c.flags), c.parts) << c.flags;
    }
}

TEST(ShopLayout, OlderLayoutsAreBroughtUpToTheCatalogue) {
    struct Case {
        const char* what;
        ShopLayout stored;
        ShopLayout expected;
    };
    // Growth pads each part with zeros and appends missing planes, but cuts nothing. The plane
    // count always ends at 9, while the skin count keeps its stored value, such as 5 or 15, except
    // for the older flags, which start at 0 and end at 17. In the last case nine entries join the
    // one already there, making ten.
    const Case cases[] = {
        {"older shop flags, filled out to every plane and skin",
         {"1101", "0,0,0,0", 4, 0},
         {"10,110,00,00,00,00,00,0,0", kFreshShown, 9, 17}},
        {"four-plane layout",
         {"1,10,1,0", "0,1,0,0", 4, 5},
         {"10,100,10,00,00,00,00,0,0", "0,1,0,0,0,0,0,0,0", 9, 5}},
        {"seven-plane layout",
         {"10,101,00,00,00,00,00", "0,2,0,0,0,0,0", 7, 15},
         {"10,101,00,00,00,00,00,0,0", "0,2,0,0,0,0,0,0,0", 9, 15}},
        {"a larger catalogue's layout keeps its extra parts and flags",
         {"11,0101,00,00,00,00,00,0,0,1", "0,3,0,0,0,0,0,0,0,0", 10, 19},
         {"11,0101,00,00,00,00,00,0,0,1", "0,3,0,0,0,0,0,0,0,0", 9, 19}},
        {"a negative plane count adds one entry per plane, not more",
         {kFreshBought, "0", -1000000, 17},
         {kFreshBought, "0,0,0,0,0,0,0,0,0,0", 9, 17}},
    };
    for (const Case& c : cases) {
        const ShopLayout once = upgraded(c.stored);
        EXPECT_EQ(once.BoughtPlanes, c.expected.BoughtPlanes) << c.what;
        EXPECT_EQ(once.SelectedSkin, c.expected.SelectedSkin) << c.what;
        EXPECT_EQ(once.NumberOfPlanes, c.expected.NumberOfPlanes) << c.what;
        EXPECT_EQ(once.NumberOfSkins, c.expected.NumberOfSkins) << c.what;
        // The upgrade meets its own result again on later runs, so it must leave a finished layout
        // alone.
        EXPECT_EQ(upgraded(once), once) << c.what << ": a second pass changes nothing";
    }
    const ShopLayout fresh = firstLayout(kCatalogue);
    EXPECT_EQ(upgraded(fresh), fresh);
}

TEST(ShopLayout, ShownIndexesAreDecimalIndexesIntoTheSkinList) {
    struct Case {
        const char* entry;
        std::size_t skins;
        std::optional<int> index;
    };
    // With three skins the valid indexes are 0 to 2. A leading zero is accepted, while signs,
    // spaces, trailing letters, an empty entry and a number too large for an int give no index.
    for (const Case& c : {Case{"0", 3, 0}, Case{"2", 3, 2}, Case{"02", 3, 2}, Case{"3", 3, {}},
                          Case{"", 3, {}}, Case{"-1", 3, {}}, Case{"1a", 3, {}}, Case{" 1", 3, {}},
                          Case{"+1", 3, {}}, Case{"99999999999999999999", 3, {}}}) {
        EXPECT_EQ(shownIndex(c.entry, c.skins), c.index) << '"' << c.entry << '"';
    }
}

TEST(ShopLayout, FillingOnlyAppends) {
    // The first part gains a zero, the empty one becomes three zeros, and the third keeps all five
    // digits though its plane has two skins. The return value tells whether anything was added.
    std::vector<std::string> bought{"1", "", "01011"};
    EXPECT_TRUE(fillBoughtParts(bought, kCatalogue));
    EXPECT_EQ(joinParts(bought), "10,000,01011,00,00,00,00,0,0");
    EXPECT_FALSE(fillBoughtParts(bought, kCatalogue));

    // Existing entries are not judged here, so "x" stays as it is. Asking for three entries when
    // four exist removes none and reports no change.
    std::vector<std::string> shown{"2", "x"};
    EXPECT_TRUE(fillShownParts(shown, 4));
    EXPECT_EQ(joinParts(shown), "2,x,0,0");
    EXPECT_FALSE(fillShownParts(shown, 3));
}

}  // namespace
}  // namespace progression
