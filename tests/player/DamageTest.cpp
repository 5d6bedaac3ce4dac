// Damage, game over and the player's buttons in the real "Arcade" scene.
#include <gtest/gtest.h>

#include "localization/I18nTextTranslator.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "player/ArcadeFixture.h"
#include "scenes/ScoreUi.h"
#include "scoring/coin.h"
#include "shared/PrefKeys.h"

using namespace platform;
namespace keys = shared::keys;
using testing_support::Arcade;

namespace {

// Dives until the ground is hit once.
void diveIntoGround(Arcade& arcade) {
    // Any change in health ends the dive. The cap of 600 frames, ten seconds, turns a missed
    // ground into a failed check in the caller instead of an endless loop.
    const float before = arcade.pc().health;
    arcade.stick({0.0f, -1.0f});
    for (int i = 0; i < 600 && arcade.pc().health == before; ++i) arcade.frames(1);
}

void climbClear(Arcade& arcade) {
    arcade.stick({0.0f, 1.0f});
    // A second of climbing takes the plane off the ground, so the next dive makes a new contact
    // and counts as a separate hit.
    arcade.frames(60);
}

int coinsInFlight(const Scene& scene) {
    int n = 0;
    for (const auto& o : scene.objects()) n += o->getComponent<scoring::coin>() ? 1 : 0;
    return n;
}

}  // namespace

TEST(Damage, FiveGroundHitsLeaveZeroAndTheSixthEndsTheRun) {
    Arcade arcade;
    auto& pc = arcade.pc();
    pc.gameObject().transform().setPosition(Vec2{0.0f, -4.0f});
    for (int hit = 1; hit <= 5; ++hit) {
        diveIntoGround(arcade);
        // Each hit costs 20, so the fifth leaves 100 - 100 = 0.
        EXPECT_FLOAT_EQ(pc.health, 100.0f - 20.0f * hit) << hit;
        climbClear(arcade);
    }
    // Exactly 0 is still alive.
    EXPECT_FALSE(pc.gameoverobjects->activeSelf());
    EXPECT_TRUE(pc.gameUI->activeSelf());
    diveIntoGround(arcade);
    EXPECT_FLOAT_EQ(pc.health, -20.0f);
    // The interface changes on the frame after the health has dropped below 0, not in the contact
    // itself.
    arcade.frames(1);
    EXPECT_TRUE(pc.gameoverobjects->activeSelf());
    EXPECT_FALSE(pc.gameUI->activeSelf());
    // The bars are checked one by one besides gameUI, while the coin count has to stay visible for
    // the payout.
    EXPECT_FALSE(pc.healthbar->activeSelf());
    EXPECT_FALSE(pc.energybar->activeSelf());
    EXPECT_TRUE(pc.coincount->activeSelf());
}

TEST(Damage, AGroundHitBouncesThePlaneUpAndSlowsTheGame) {
    Arcade arcade;
    auto& pc = arcade.pc();
    pc.gameObject().transform().setPosition(Vec2{0.0f, -6.0f});
    arcade.stick({0.3f, -1.0f});
    for (int i = 0; i < 600 && pc.health == 100.0f; ++i) arcade.frames(1);
    // Set to 2 upward by the contact, then one frame of diving thrust on top.
    EXPECT_GT(pc.playerrb->velocity().y, 1.0f);
    // The hit sets the counter back to about 0.1 and it climbs again from there, so a bound is
    // checked, not an exact value.
    EXPECT_LT(pc.slomocounter, 0.2f);
}

TEST(Damage, AboveTheSkyLimitThePlaneIsPushedDownEveryFrame) {
    Arcade arcade;
    auto& pc = arcade.pc();
    arcade.frames(1);
    pc.gameObject().transform().setPosition(Vec2{0.0f, pc.skyLimit + 0.5f});
    arcade.frames(1);
    // One frame above the limit costs 20, as much as a ground hit, and sets the speed to exactly
    // 10 downward.
    EXPECT_FLOAT_EQ(pc.health, 80.0f);
    EXPECT_FLOAT_EQ(pc.playerrb->velocity().y, -10.0f);
}

TEST(Damage, HighscoreIsStoredOnAnEqualScoreAndTheCaptionSaysSo) {
    struct Case {
        float stored;
        int score;
        bool record;
        float after;
    };
    // An equal score counts as a record, a lower one leaves the stored value alone and a higher
    // one replaces it.
    const Case cases[] = {
        {12.0f, 12, true, 12.0f}, {12.0f, 5, false, 12.0f}, {3.0f, 9, true, 9.0f}};
    for (const Case& c : cases) {
        Arcade arcade;
        write(arcade.world.engine.prefs(), keys::Highscore, c.stored);
        arcade.frames(1);
        arcade.pc().score = c.score;
        arcade.pc().selfDestruct();
        arcade.frames(2);
        EXPECT_FLOAT_EQ(read(arcade.world.engine.prefs(), keys::Highscore), c.after) << c.score;
        auto* caption =
            arcade.pc().I18nTextmanager->getComponent<localization::I18nTextTranslator>();
        EXPECT_EQ(caption->newhighscore, c.record) << c.score;
    }
}

TEST(Damage, AContinueRevivesThePlaneAndTheNextGameOverPaysOnlyTheNewPoints) {
    Arcade arcade;
    arcade.frames(1);
    auto& pc = arcade.pc();
    Scene& scene = arcade.world.scene();
    const scenes::CoinUi ui = scenes::buildCoinUi(scene, arcade.object("Screens"),
                                                  arcade.object("Canvas"), *pc.coincount);
    // The payout launches its coins through coinspawn, so it is pointed at a launcher built here
    // and the coins can be counted as objects.
    pc.coinspawn = ui.launcher->gameObject();
    pc.score = 10;
    pc.energy = 30.0f;
    pc.selfDestruct();
    arcade.frames(2);
    ASSERT_EQ(coinsInFlight(scene), 10);
    ASSERT_TRUE(pc.bannerAdShown);
    // The first payout has to land completely, or its coins would be mixed into the counts below.
    for (int i = 0; i < 600 && coinsInFlight(scene) > 0; ++i) arcade.frames(1);

    pc.continueGame();
    EXPECT_FLOAT_EQ(pc.health, 100.0f);
    EXPECT_FLOAT_EQ(pc.energy, 100.0f);
    EXPECT_FLOAT_EQ(arcade.world.engine.time().timeScale, pc.slowdownfactor);
    EXPECT_TRUE(pc.continuedGame);
    // The score already paid is remembered here, so the next payout can subtract it.
    EXPECT_EQ(pc.oldScore, 10);
    EXPECT_FALSE(pc.gameovercoinsspawned);
    EXPECT_FALSE(pc.bannerAdShown);
    EXPECT_FALSE(pc.gameoverobjects->activeSelf());
    for (const GameObject* shown : {pc.gameUI.get(), pc.healthbar.get(), pc.energybar.get()}) {
        EXPECT_TRUE(shown->activeSelf()) << shown->name;
    }
    // The coin flag is cleared again, so a few frames must pass without a new game over or a
    // second payout.
    arcade.frames(5);
    EXPECT_FALSE(pc.gameoverobjects->activeSelf());
    EXPECT_EQ(coinsInFlight(scene), 0);

    pc.score = 25;
    pc.selfDestruct();
    arcade.frames(2);
    EXPECT_TRUE(pc.gameoverobjects->activeSelf());
    // One coin per new point: 25 - 10 = 15. Without oldScore it would be 25.
    EXPECT_EQ(coinsInFlight(scene), 15);
    EXPECT_TRUE(pc.bannerAdShown);
}

TEST(Damage, PauseFreezesAndResumeComesBackInSlowMotion) {
    Arcade arcade;
    auto& pc = arcade.pc();
    arcade.stick({1.0f, 0.0f});
    arcade.frames(10);
    pc.Pause();
    EXPECT_TRUE(pc.pausemenu->activeSelf());
    const Vec3 at = pc.gameObject().transform().position();
    // Frames still run during the pause and the stick is still held, so only the time scale of 0
    // keeps the plane in place.
    arcade.frames(30);
    EXPECT_EQ(pc.gameObject().transform().position(), at);  // frozen
    EXPECT_FLOAT_EQ(arcade.world.engine.time().timeScale, 0.0f);
    pc.Resume();
    EXPECT_FALSE(pc.pausemenu->activeSelf());
    // Resuming starts slow even with the stick held, because no frame has run since to end the
    // slow motion.
    EXPECT_FLOAT_EQ(arcade.world.engine.time().timeScale, pc.slowdownfactor);
}

TEST(Damage, ShowstatsTwiceHidesTheStatsAgain) {
    Arcade arcade;
    auto& pc = arcade.pc();
    GameObject& panel = arcade.world.scene().createObject("Stats");
    pc.statsmenu = panel;
    pc.Xval = arcade.object("Xval");
    pc.Yval = arcade.object("Yval");
    pc.Showstats();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_TRUE(pc.Xval->activeSelf());
    // The same call shows and hides, and it takes the panel and both value displays together.
    pc.Showstats();
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FALSE(pc.Yval->activeSelf());
}

TEST(Damage, RestartAndMenuReloadAtFullSpeed) {
    Arcade arcade;
    arcade.frames(2);
    arcade.pc().reloadscene();
    // Two frames without steering left the game in slow motion, so the 1 comes from reloadscene
    // itself, before any further frame.
    EXPECT_FLOAT_EQ(arcade.world.engine.time().timeScale, 1.0f);
    arcade.frames(1);
    EXPECT_EQ(arcade.world.engine.activeSceneName(), "Arcade");
}
