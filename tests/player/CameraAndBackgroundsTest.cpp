#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "player/ArcadeFixture.h"
#include "player/Audiocontroller.h"
#include "player/Cameracontroller.h"
#include "player/backgroundcontroller.h"
#include "shared/PlaneCatalogue.h"
#include "shared/PrefKeys.h"

using namespace platform;
namespace keys = shared::keys;
using testing_support::Arcade;
using testing_support::TestWorld;

namespace {

// A plane that does not fall and a background tile on a 10-unit grid that
// follows it, the tile under `parent` when one is given.
struct TileOverPlane {
    GameObject& plane;
    player::backgroundcontroller& tile;
};

TileOverPlane tileOverPlane(TestWorld& world, GameObject* parent = nullptr) {
    GameObject& plane = world.scene().createObject("Plane");
    auto& body = plane.addComponent<Rigidbody>();
    body.setGravityScale(0.0f);
    auto& tile =
        world.scene().createObject("Tile", parent).addComponent<player::backgroundcontroller>();
    tile.offsets = {10.0f, 10.0f};
    tile.player = body;
    return {plane, tile};
}

}  // namespace

TEST(Backgrounds, TilesJumpToTheirCellRoundingHalvesToEven) {
    TestWorld world;
    const TileOverPlane made = tileOverPlane(world);
    GameObject& plane = made.plane;
    player::backgroundcontroller& tile = made.tile;
    tile.pos = {1.0f, 0.0f};
    struct Case {
        Vec2 plane;
        Vec2 tile;
    };
    const Case cases[] = {{{12.0f, 4.0f}, {20.0f, 0.0f}},
                          {{15.0f, 4.0f}, {30.0f, 0.0f}},  // 1.5 goes to the even 2
                          {{25.0f, 4.0f}, {30.0f, 0.0f}},  // and 2.5 to 2 as well
                          {{25.1f, 4.0f}, {40.0f, 0.0f}},
                          {{-6.0f, -15.0f}, {0.0f, -20.0f}}};
    for (const Case& c : cases) {
        plane.transform().setPosition(c.plane);
        world.frames(1);
        EXPECT_EQ(tile.gameObject().transform().position().xy(), c.tile) << c.plane.x;
    }
}

// Frame after frame the plane drifts inside a cell, onto its edges and across
// zero: the tile's idea of the plane's cell follows each step as if worked out
// afresh, down to the sign of a zero cell.
TEST(Backgrounds, TheCellFollowsAPlaneDriftingAcrossEdgesAndZero) {
    TestWorld world;
    const TileOverPlane made = tileOverPlane(world);
    GameObject& plane = made.plane;
    player::backgroundcontroller& tile = made.tile;
    struct Case {
        float planeX;
        float cellX;  // playergridpos.x
    };
    const Case cases[] = {
        {11.0f, 10.0f}, {14.999f, 10.0f}, {15.0f, 20.0f},  // 1.5 goes to the even 2
        {14.0f, 10.0f}, {16.0f, 20.0f},   {25.0f, 20.0f},  // and 2.5 to 2 as well
        {25.1f, 30.0f}, {3.0f, 0.0f},     {-3.0f, -0.0f}, {-4.9f, -0.0f},
        {-5.0f, -0.0f}, {-5.1f, -10.0f},  {-1.0f, -0.0f}, {2.0f, 0.0f},
    };
    for (const Case& c : cases) {
        plane.transform().setPosition(Vec2{c.planeX, 0.0f});
        world.frames(1);
        EXPECT_EQ(tile.playergridpos.x, c.cellX) << c.planeX;
        EXPECT_EQ(std::signbit(tile.playergridpos.x), std::signbit(c.cellX)) << c.planeX;
    }
}

// The plane keeps to one cell while something else moves the tile or what it
// hangs on: each frame the tile must still end at its cell in the world.
TEST(Backgrounds, ATileInAStillCellIsPutBackAfterAnythingMovesIt) {
    TestWorld world;
    GameObject& group = world.scene().createObject("Group");
    GameObject& other = world.scene().createObject("Other");
    const TileOverPlane made = tileOverPlane(world, &group);
    GameObject& plane = made.plane;
    player::backgroundcontroller& tile = made.tile;
    plane.transform().setPosition(Vec2{12.0f, 4.0f});
    tile.pos = {1.0f, 1.0f};
    struct Disturbance {
        const char* what;
        std::function<void()> apply;
    };
    Transform& t = tile.gameObject().transform();
    const Disturbance disturbances[] = {
        {"nothing", [] {}},
        {"group moved",
         [&] {
             group.transform().setPosition(Vec2{3.0f, -2.0f});
         }},
        {"group turned", [&] { group.transform().setRotation(30.0f); }},
        {"group scaled",
         [&] {
             group.transform().setLocalScale({2.0f, 0.5f, 1.0f});
         }},
        {"tile moved on the group",
         [&] {
             t.setLocalPosition({1.0f, 1.0f, 0.0f});
         }},
        {"tile hung on another object", [&] { tile.gameObject().setParent(&other); }},
        {"tile taken off to the scene root", [&] { tile.gameObject().setParent(nullptr); }},
        {"tile moved at the root",
         [&] {
             t.setPosition(Vec2{-7.0f, 5.0f});
         }},
    };
    for (const Disturbance& d : disturbances) {
        SCOPED_TRACE(d.what);
        d.apply();
        world.frames(1);
        EXPECT_NEAR(t.position().x, 20.0f, 1e-4f);
        EXPECT_NEAR(t.position().y, 10.0f, 1e-4f);
    }
}

// The snow trail shows for a skin that flies with it, and follows the stored
// skin from frame to frame, also back to a skin seen before.
TEST(Looks, TheSnowTrailFollowsTheStoredSkin) {
    Arcade arcade;
    arcade.stick({0.0f, 1.0f});
    const Ref<GameObject>& snow = arcade.pc().snowTrails;
    ASSERT_TRUE(snow);
    struct Case {
        std::string_view skin;
        bool snowing;
    };
    const Case cases[] = {
        {shared::kIceDragon, true}, {"boost", false},       {"", false},
        {shared::kIceDragon, true}, {"ice dragon ", false}, {shared::kIceDragon, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.skin));
        write(arcade.world.engine.prefs(), keys::Skin, c.skin);
        arcade.frames(1);
        EXPECT_EQ(snow->activeSelf(), c.snowing);
    }
}

TEST(CameraSound, SlowMotionStepsTheCutoffWithinOneCall) {
    TestWorld world;
    GameObject& camera = world.scene().createObject("Main Camera");
    auto& filter = camera.addComponent<AudioLowPassFilter>();
    auto& controller = camera.addComponent<player::Cameracontroller>();
    controller.slomofrequency = 500.0f;
    controller.transitiontime = 1.0f;
    world.frames(1, 0.02);  // frame time 0.02 at time scale 1: steps of 10
    filter.cutoffFrequency = 5000.0f;
    // From 5000 down to 500 is 450 steps of 10, all taken inside this call with no frame in
    // between.
    controller.bgmenterslomo();
    EXPECT_FLOAT_EQ(filter.cutoffFrequency, 500.0f);
    controller.bgmexitslomo();
    EXPECT_FLOAT_EQ(filter.cutoffFrequency, 5000.0f);
    // A cutoff already above normal is left alone; a paused frame steps nothing.
    filter.cutoffFrequency = 8000.0f;
    controller.bgmexitslomo();
    EXPECT_FLOAT_EQ(filter.cutoffFrequency, 8000.0f);
    world.engine.time().timeScale = 0.0f;
    world.frames(1);
    // The paused frame makes the step 0, which could never reach the target, so the call has to
    // return with the cutoff untouched.
    controller.bgmenterslomo();
    EXPECT_FLOAT_EQ(filter.cutoffFrequency, 8000.0f);
}

TEST(CameraSound, SourcesPlayAtTheSettingTimesTheirOwnLevel) {
    TestWorld world;
    auto& source = world.scene().createObject("Boom").addComponent<AudioSource>();
    auto& volume = world.scene().createObject("Boom").addComponent<player::Audiocontroller>();
    volume.audioSource = source;
    volume.defaultVolume = 0.8f;
    write(world.engine.prefs(), keys::sfxvolume, 0.5f);
    world.frames(1);
    EXPECT_FLOAT_EQ(source.volume, 0.4f);
    volume.isbgm = true;  // no "bgmvolume" stored: silent
    world.frames(1);
    EXPECT_FLOAT_EQ(source.volume, 0.0f);
    // Each later change reaches the source on the next frame.
    struct Step {
        const char* what;
        std::function<void()> change;
        float heard;
    };
    const Step steps[] = {
        {"music setting stored", [&] { write(world.engine.prefs(), keys::bgmvolume, 0.25f); },
         0.2f},
        {"own level lowered", [&] { volume.defaultVolume = 0.4f; }, 0.1f},
        {"back to the effects setting", [&] { volume.isbgm = false; }, 0.2f},
        {"effects setting changed", [&] { write(world.engine.prefs(), keys::sfxvolume, 1.0f); },
         0.4f},
        {"settings wiped", [&] { world.engine.prefs().deleteAll(); }, 0.0f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        world.frames(1);
        EXPECT_FLOAT_EQ(source.volume, step.heard);
    }
}

TEST(CameraSound, CameraKeepsThePlaneCentredAndMusicMuffledInSlowMotion) {
    Arcade arcade;
    arcade.stick({0.6f, 0.8f});
    arcade.frames(90);
    auto& camera = arcade.object("Main Camera");
    const Vec3 plane = arcade.pc().gameObject().transform().position();
    EXPECT_EQ(camera.transform().position(), Vec3(plane.x, plane.y, -10.0f));
    auto* filter = camera.getComponent<AudioLowPassFilter>();
    EXPECT_GE(filter->cutoffFrequency, 5000.0f);
    arcade.stick({0.0f, 0.0f});
    // One released frame is enough, because the whole drop happens in one call.
    arcade.frames(1);
    EXPECT_LE(filter->cutoffFrequency, 700.0f);
    EXPECT_LE(arcade.world.engine.audio().mixer().musicCutoff(), 700.0f);
}
