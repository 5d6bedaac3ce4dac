// The points a kill pops up where it happened, and the run's tally of kills
// and chains, in the real "Arcade" scene with real enemy planes.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "scenes/CreativeScene.h"
#include "scoring/RunTally.h"
#include "scoring/ShotDown.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::Arcade;
using testing_support::popups;
using testing_support::shootDown;

namespace {

TEST(KillPoints, EachKillPopsThePointsItAddedAndAKillWorthNothingPopsNothing) {
    Arcade arcade;
    arcade.frames(1);
    struct Kill {
        const char* credit;
        // What the popup says; empty for none.
        std::string shown;
    };
    // A chain of three (1, then 1 + 1, then 1 + 2), a kill between enemy
    // planes, a ram that ends the chain and a first kill of a new chain.
    const Kill kills[] = {{"bullet", "+1"}, {"missile", "+2"}, {"bullet", "+3"}, {"plane", ""},
                          {"", ""},         {"player", "+1"},  {"bullet", "+1"}};
    for (const Kill& k : kills) {
        const std::size_t before = popups(arcade).size();
        const int score = arcade.pc().score;
        shootDown(arcade, k.credit);
        arcade.frames(1);
        const auto shown = popups(arcade);
        if (k.shown.empty()) {
            EXPECT_EQ(shown.size(), before) << k.credit;
            EXPECT_EQ(arcade.pc().score, score) << k.credit;
            continue;
        }
        ASSERT_EQ(shown.size(), before + 1) << k.credit;
        EXPECT_EQ(shown.back()->text->text, k.shown) << k.credit;
        EXPECT_EQ("+" + std::to_string(arcade.pc().score - score), k.shown) << k.credit;
    }
    const auto& tally = *arcade.world.scene().findComponent<scoring::RunTally>();
    EXPECT_EQ(tally.kills, 5);
    EXPECT_EQ(tally.bestcombo, 3);

    // Once the run is over a kill scores nothing, so it neither pops nor counts.
    arcade.pc().selfDestruct();
    arcade.frames(60);
    const std::size_t before = popups(arcade).size();
    shootDown(arcade, "bullet");
    arcade.frames(1);
    EXPECT_EQ(popups(arcade).size(), before);
    EXPECT_EQ(tally.kills, 5);
}

TEST(KillPoints, APopupStandsOverItsKillThenRisesFadesAndGoesOnRealTime) {
    Arcade arcade;
    arcade.frames(1);
    const Vec2 where = shootDown(arcade, "bullet", {-4.0f, 3.0f});
    // Paused, the world stands still while the popup, on real time, plays out.
    arcade.pc().Pause();
    arcade.frames(1);
    ASSERT_EQ(popups(arcade).size(), 1u);
    scoring::PointsPopup& popup = *popups(arcade).front();
    const Canvas& canvas = *popup.canvas;
    // The popup's centre, in pixels from the top left of the screen.
    const auto onScreen = [&] {
        const Vec2 c = popup.rect->rect().centre();
        const Vec2 origin = canvas.pixelOrigin();
        return Vec2{origin.x + c.x * canvas.pixelsPerUnit(),
                    origin.y - c.y * canvas.pixelsPerUnit()};
    };
    const Vec2 kill = arcade.pc().Maincamera->worldToScreen(where);
    const Vec2 first = onScreen();
    EXPECT_NEAR(first.x, kill.x, 2.0f);
    EXPECT_NEAR(first.y, kill.y, 6.0f);
    const float solid = popup.text->color.a;

    arcade.frames(40);
    ASSERT_EQ(popups(arcade).size(), 1u);
    const Vec2 later = onScreen();
    EXPECT_FLOAT_EQ(later.x, first.x);
    EXPECT_LT(later.y, first.y - 20.0f);
    EXPECT_LT(popup.text->color.a, solid * 0.7f);

    arcade.frames(20);
    EXPECT_TRUE(popups(arcade).empty());
}

TEST(KillPoints, AKillAtTheScreensEdgeShowsItsPointsWhole) {
    Arcade arcade;
    arcade.frames(1);
    const float halfWidth = arcade.pc().Maincamera->halfWidth();
    // Just past the left and the right edge, and just under the bottom one.
    for (const Vec2 offset : {Vec2{-halfWidth - 0.2f, 0.0f}, Vec2{halfWidth + 0.2f, 0.0f},
                              Vec2{0.0f, -arcade.pc().Maincamera->halfHeight}}) {
        shootDown(arcade, "bullet", offset);
        arcade.frames(1);
        const scoring::PointsPopup& popup = *popups(arcade).back();
        const Rect shown = popup.rect->rect();
        const Rect screen = popup.canvas->rect();
        EXPECT_GE(shown.min.x, screen.min.x - 1e-3f) << offset.x;
        EXPECT_LE(shown.max.x, screen.max.x + 1e-3f) << offset.x;
        EXPECT_GE(shown.min.y, screen.min.y - 1e-3f) << offset.y;
        EXPECT_LE(shown.max.y, screen.max.y + 1e-3f) << offset.y;
    }
}

TEST(KillPoints, CreativeKillsPopTheirPointWithoutAChain) {
    testing_support::TestWorld world{scenes::buildCreativeScene, "Creative"};
    world.frames(1);
    auto& pc = *world.scene().findComponent<player::Playercontroller>();
    for (int kill = 0; kill < 3; ++kill) {
        shootDown(world.scene(), pc, "bullet");
        world.frames(1);
    }
    EXPECT_EQ(pc.score, 3);
    const auto shown = popups(world.scene());
    ASSERT_EQ(shown.size(), 3u);
    for (const auto* popup : shown) EXPECT_EQ(popup->text->text, "+1");
    EXPECT_EQ(world.scene().findComponent<scoring::RunTally>()->kills, 3);
}

}  // namespace
