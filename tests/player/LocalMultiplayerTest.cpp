// The two-player scene, real and headless: the shared slow-motion quota, the
// screen wrap, bullets that hurt only the other player, a pause that stops
// only the pausing player, and the winner on the game-over screen.
#include <gtest/gtest.h>

#include <vector>

#include "localization/I18nTextTranslator.h"
#include "platform/engine/Engine.h"
#include "platform/input/FloatingJoystick.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/DuelResult.h"
#include "player/Playercontroller.h"
#include "player/ScreenWrap.h"
#include "player/bulletbehaviour.h"
#include "scenes/LocalMultiplayerScene.h"
#include "shared/PrefKeys.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

struct Duel {
    testing_support::TestWorld world{scenes::buildLocalMultiplayerScene, "Local Multiplayer"};
    std::vector<player::Playercontroller*> pilots;

    Duel() {
        for (const auto& o : world.scene().objects()) {
            if (auto* pc = o->getComponent<player::Playercontroller>()) pilots.push_back(pc);
        }
        world.frames(1);
    }
    player::Playercontroller& one() { return *pilots.at(0); }
    player::Playercontroller& two() { return *pilots.at(1); }
    void stick(int player, Vec2 v) { world.engine.input().setHeldStick(player, v); }
    void frames(int n) { world.frames(n); }
    float timeScale() { return world.engine.time().timeScale; }
    // Game seconds pass at the time scale of each frame of 1/60 s.
    // Player 1 steers up, player 2 down: side by side, out of each other's
    // line of fire.
    void steerFor(int player, float gameSeconds) {
        stick(player, {0.0f, player == 1 ? 1.0f : -1.0f});
        frames(static_cast<int>(gameSeconds * 60.0f) + 1);
    }
};

}  // namespace

TEST(LocalMultiplayer, FourSecondsOfSteeringBuyOneSecondOfSlowMotionForBoth) {
    Duel d;
    ASSERT_EQ(d.pilots.size(), 2u);
    d.stick(2, {0.0f, -1.0f});
    d.steerFor(1, 4.0f);
    EXPECT_FLOAT_EQ(d.timeScale(), 1.0f);
    EXPECT_NEAR(d.one().SlomoQuota, 1.0f, 1e-6f);
    // Both steering: full speed and no power buttons.
    EXPECT_FALSE(d.one().powerbutton->activeSelf());
    EXPECT_FALSE(d.two().powerbutton->activeSelf());

    // Player 1 lets go: the whole game slows, only player 1's quota drains,
    // and only player 1's power button shows.
    d.stick(1, {});
    d.frames(2);
    EXPECT_FLOAT_EQ(d.timeScale(), d.one().slowdownfactor);
    EXPECT_TRUE(d.one().powerbutton->activeSelf());
    EXPECT_FALSE(d.two().powerbutton->activeSelf());
    const float twoQuota = d.two().SlomoQuota;
    // One second of game time at a tenth of the speed: ten seconds of frames.
    d.frames(540);
    EXPECT_FLOAT_EQ(d.timeScale(), d.one().slowdownfactor);
    EXPECT_GE(d.two().SlomoQuota, twoQuota);
    d.frames(120);
    EXPECT_FLOAT_EQ(d.one().SlomoQuota, 0.0f);
    EXPECT_FLOAT_EQ(d.timeScale(), 1.0f);
}

TEST(LocalMultiplayer, BulletsHurtOnlyTheOtherPlayer) {
    Duel d;
    // Player 2 sits right in front of player 1's gun.
    d.two().gameObject().transform().setPosition(Vec2{-5.0f, 0.0f});
    d.two().playerrb->setPosition({-5.0f, 0.0f});
    d.stick(1, {1.0f, 0.0f});
    d.frames(30);
    EXPECT_FLOAT_EQ(d.one().health, 100.0f);
    EXPECT_LT(d.two().health, 100.0f);
}

TEST(LocalMultiplayer, APausedPlayerWatchesTheOtherFlyOn) {
    Duel d;
    PointerRouter router;
    std::vector<PointerEvent> touches;
    d.world.engine.inputPhase = [&] {
        router.routePointers(d.world.scene(), touches);
        touches.clear();
    };
    d.steerFor(1, 1.0f);
    d.one().Pause();
    const GameObject* menu = d.world.scene().find("PauseMenu");
    ASSERT_NE(menu, nullptr);
    const float heading = d.one().playerdir;

    // Player 1 pushes the other way and player 2 drags their own stick on
    // their half of the screen, both while player 1's menu is open.
    d.stick(1, {0.0f, -1.0f});
    auto* stick2 = d.world.scene().find("Player 2 Stick")->getComponent<FloatingJoystick>();
    auto* stick1 = d.world.scene().find("Player 1 Stick")->getComponent<FloatingJoystick>();
    const Vec2 at = stick2->baseRect->rect().centre();
    touches = {{7, PointerEvent::Action::Down, at},
               {7, PointerEvent::Action::Move, at + Vec2{0.0f, 60.0f}}};
    d.frames(1);
    EXPECT_EQ(router.capturedBy(7), stick2);
    const Vec2 from = d.two().gameObject().transform().position().xy();
    d.frames(30);

    EXPECT_TRUE(menu->activeSelf());
    EXPECT_FLOAT_EQ(d.timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(d.one().playerdir, heading);
    EXPECT_GT(stick2->vertical(), 0.0f);
    EXPECT_GT((d.two().gameObject().transform().position().xy() - from).length(), 0.3f);

    // The menu takes the taps on player 1's half, so their stick stays put.
    const Vec2 left = stick1->baseRect->rect().centre();
    touches = {{8, PointerEvent::Action::Down, left}};
    d.frames(1);
    EXPECT_NE(router.capturedBy(8), stick1);

    // Player 2 letting go with quota slows the game for both, paused or not.
    touches = {{7, PointerEvent::Action::Up, at + Vec2{0.0f, 60.0f}}};
    d.frames(3);
    EXPECT_FLOAT_EQ(d.timeScale(), d.one().slowdownfactor);
    d.one().Resume();
    d.frames(1);
    EXPECT_FALSE(menu->activeSelf());
}

TEST(LocalMultiplayer, EachPlayerHasAKeyForTheMove) {
    struct Case {
        const char* key;
        bool one;
        bool two;
    };
    for (const Case& c :
         {Case{"Space", true, false}, Case{"Return", false, true}, Case{"Pad 2 A", false, true}}) {
        Duel d;
        shared::write(d.world.engine.prefs(), shared::keys::Plane, "boost");
        for (auto* p : d.pilots) p->energyrecovery = 0.0f;
        d.world.engine.inputPhase = [&d, &c] { d.world.engine.input().pressKey(c.key); };
        d.frames(1);
        d.world.engine.inputPhase = {};
        EXPECT_FLOAT_EQ(d.one().energy, c.one ? 0.0f : 100.0f) << c.key;
        EXPECT_FLOAT_EQ(d.two().energy, c.two ? 0.0f : 100.0f) << c.key;
    }
}

TEST(LocalMultiplayer, TheGameOverScreenSaysWhoWonAndTheVerdictStands) {
    struct Case {
        bool oneFalls;
        bool twoFalls;
        const char* verdict;
    };
    for (const Case& c : {Case{false, true, player::DuelResult::kPlayer1Wins},
                          Case{true, false, player::DuelResult::kPlayer2Wins},
                          Case{true, true, player::DuelResult::kDraw}}) {
        Duel d;
        if (c.oneFalls) d.one().health = -1.0f;
        if (c.twoFalls) d.two().health = -1.0f;
        d.frames(2);
        const GameObject* over = d.world.scene().find("GameOver");
        ASSERT_NE(over, nullptr);
        EXPECT_TRUE(over->activeSelf()) << c.verdict;
        const GameObject* winner = over->findInChildren("Winner");
        ASSERT_NE(winner, nullptr);
        EXPECT_TRUE(winner->activeSelf()) << c.verdict;
        EXPECT_EQ(winner->getComponent<localization::I18nTextTranslator>()->TextId, c.verdict);
        // The one still flying falls later: the verdict stands.
        d.one().health = -1.0f;
        d.two().health = -1.0f;
        d.frames(2);
        EXPECT_EQ(winner->getComponent<localization::I18nTextTranslator>()->TextId, c.verdict);
    }
}

TEST(ScreenWrap, ReentersJustInsideTheOppositeEdgeAndMayMoveTwice) {
    struct Case {
        Vec2 from;
        Vec2 to;
    };
    // Half-height 8 on a 2:1 screen: the bounds are x in [-16, 16], y in [-8, 8].
    const Case cases[] = {
        {{16.1f, 3.0f}, {-15.3f, 3.0f}},  {{-16.1f, 3.0f}, {15.3f, 3.0f}},
        {{2.0f, 8.5f}, {2.0f, -7.3f}},    {{2.0f, -8.5f}, {2.0f, 7.3f}},
        {{16.5f, 8.5f}, {-15.3f, -7.3f}}, {{15.0f, 7.0f}, {15.0f, 7.0f}},
    };
    testing_support::TestWorld w;
    for (const Case& c : cases) {
        GameObject& o = w.scene().createObject("Thing");
        o.transform().setPosition(Vec3{c.from.x, c.from.y, 2.0f});
        player::wrapAroundScreen(o.transform(), 8.0f, 2.0f);
        EXPECT_NEAR(o.transform().position().x, c.to.x, 1e-4f) << c.from.x << "," << c.from.y;
        EXPECT_NEAR(o.transform().position().y, c.to.y, 1e-4f) << c.from.x << "," << c.from.y;
    }
}
