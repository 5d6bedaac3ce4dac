// The plane catalogue as the rest of the game relies on it: names that find
// one plane or skin each, the first skin named after its plane, and a name in
// both language files for every plane and skin the shop shows.
#include "shared/PlaneCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "localization/I18n.h"
#include "platform/device/Resources.h"
#include "platform/prefs/PreferenceStore.h"
#include "shared/PrefKeys.h"

namespace shared {
namespace {

TEST(PlaneCatalogue, EveryNameFindsOnePlaneOrSkinAndEveryPlaneStartsWithItsOwnSkin) {
    std::set<std::string_view> names;
    for (const PlaneEntry& plane : planes()) {
        ASSERT_FALSE(plane.skins.empty()) << plane.name;
        EXPECT_EQ(plane.skins.front().name, plane.name);
        EXPECT_EQ(findPlane(plane.name), &plane);
        for (const SkinEntry& skin : plane.skins) {
            EXPECT_TRUE(names.insert(skin.name).second) << skin.name << " is used twice";
            const auto place = findSkin(skin.name);
            ASSERT_TRUE(place) << skin.name;
            EXPECT_EQ(&place->skin(), &skin);
        }
    }
    // Exact names only, as the store holds them.
    for (const char* other : {"", "Boost", "boost ", "spike dx", "glider"}) {
        EXPECT_FALSE(planeIndex(other)) << other;
        EXPECT_FALSE(findSkin(other)) << other;
    }
    EXPECT_FALSE(findPlane("undead boost")) << "a skin is not a plane";
}

TEST(PlaneCatalogue, SkinsAreCountedInShopOrderAcrossPlanes) {
    // "BoughtPlanes" and the player's animation sets count skins this way.
    std::size_t overall = 0;
    for (const SkinPlace& place : allSkins()) {
        EXPECT_EQ(place.overall, overall++);
        EXPECT_EQ(findSkin(place.skin().name)->overall, place.overall);
    }
    EXPECT_EQ(findSkin("spike DX")->overall, 3u);
    EXPECT_EQ(findSkin("spike DX")->index, 1u);
}

TEST(PlaneCatalogue, TheEventPlanesAreLockedUntilGranted) {
    for (const std::string_view event : {kIceDragon, kRedPhoenix}) {
        ASSERT_TRUE(findPlane(event)) << event;
        EXPECT_EQ(findPlane(event)->availability, Availability::Event);
    }
    EXPECT_EQ(planes().front().availability, Availability::Shop) << "the free first plane";
}

TEST(PlaneCatalogue, EveryPlaneAndSkinIsNamedInBothLanguages) {
    platform::setResourceRoot(SKYLULL_SOURCE_RESOURCES);
    platform::PreferenceStore prefs;
    for (const std::string_view language : {"en", "zh"}) {
        write(prefs, keys::language, language);
        ASSERT_TRUE(localization::I18n::LoadLanguage(prefs)) << language;
        const auto table = localization::I18n::Fields(prefs);
        for (const SkinPlace& place : allSkins()) {
            EXPECT_TRUE(table.contains(std::string(place.skin().name)))
                << language << " lacks " << place.skin().name;
        }
    }
    platform::setResourceRoot({});
}

}  // namespace
}  // namespace shared
