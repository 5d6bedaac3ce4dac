// The layering of the world in the real "Arcade" scene, with a missile, an
// enemy plane, an explosion and a smoke cloud put in it: what must be seen in
// front of what, whichever numbers the draw-order table holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "platform/render/WorldDrawable.h"
#include "player/ArcadeFixture.h"
#include "scenes/AbilityTemplates.h"
#include "scenes/EnemyPlaneTemplate.h"
#include "scenes/ExplosionTemplate.h"
#include "scenes/MissileTemplate.h"

using namespace platform;

namespace {

struct LitArcade : testing_support::Arcade {
    LitArcade() {
        Scene& scene = world.scene();
        scene.instantiate(scenes::missileTemplate(), Vec3{4.0f, 3.0f, 0.0f});
        scene.instantiate(scenes::redPlaneTemplate(), Vec3{-4.0f, 3.0f, 0.0f});
        scene.instantiate(scenes::explosionTemplate(), Vec3{0.0f, 5.0f, 0.0f});
        scene.instantiate(scenes::smokeCloudTemplate(), Vec3{2.0f, -2.0f, 0.0f});
        frames(1);
    }
    // The draw order of what the first object of that name draws, shown or
    // not (a damaged plane's smoke is hidden while the plane is whole).
    int orderOf(const char* name) {
        const auto* drawable = object(name).getComponent<WorldDrawable>();
        if (!drawable) ADD_FAILURE() << name << " draws nothing";
        return drawable ? drawable->drawOrder() : 0;
    }
};

TEST(DrawOrder, EachThingIsDrawnInFrontOfWhatItMustCover) {
    LitArcade arcade;
    struct Pair {
        const char* behind;
        const char* front;
    };
    const Pair pairs[] = {
        {"Sky", "FarCloud"},
        {"FarCloud", "CloudTile"},
        {"CloudTile", "Soil"},
        {"Soil", "GroundTile"},
        {"GroundTile", "Trail"},
        {"Blimp", "GunTurret"},
        {"GunTurret", "Look"},
        {"Jeep", "JeepWheel"},
        {"Smoke", "Flame"},
        {"Flame", "Missile(Clone)"},
        {"Missile(Clone)", "RedPlane(Clone)"},
        {"RedPlane(Clone)", "Player"},
        {"Trail", "Player"},
        {"Player", "DamageSmoke"},
        {"Player", "SmokeCloud(Clone)"},
        {"SmokeCloud(Clone)", "Fire"},
        {"Fire", "Sparks"},
        {"Sparks", "Indicator"},
    };
    for (const Pair& p : pairs) {
        EXPECT_LT(arcade.orderOf(p.behind), arcade.orderOf(p.front))
            << p.behind << " must be drawn behind " << p.front;
    }
}

TEST(DrawOrder, TheSkyIsBehindEverythingAndTheMarkersOverEverything) {
    LitArcade arcade;
    const int sky = arcade.orderOf("Sky");
    const int marker = arcade.orderOf("Indicator");
    int lowestElse = INT_MAX;
    int highestElse = INT_MIN;
    for (const WorldDrawable* d : DrawableRegistry::of(arcade.world.scene())) {
        const int order = d->drawOrder();
        if (order != sky) lowestElse = std::min(lowestElse, order);
        if (order != marker) highestElse = std::max(highestElse, order);
    }
    EXPECT_LT(sky, lowestElse);
    EXPECT_GT(marker, highestElse);
}

}  // namespace
