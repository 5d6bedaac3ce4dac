// The game-over rewards in the real "Arcade" scene, with the ad service
// forced per case: the continue brings the plane back into a cleared sky in
// slow motion and the next game over pays only the new points; double coins
// pays the score again and shows the banner; a skipped or failed video
// changes nothing; both buttons follow the video's load.
#include <gtest/gtest.h>

#include <string>

#include "enemies/Missilecontrol.h"
#include "enemies/Missilephysics.h"
#include "enemies/Planecontrol.h"
#include "enemies/Planephysics.h"
#include "platform/ads/AdService.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "player/ArcadeFixture.h"
#include "progression/AdSettings.h"
#include "scoring/coin.h"
#include "shared/ObjectNames.h"
#include "shared/PrefKeys.h"

using namespace platform;
namespace names = shared::names;

namespace {

// Frames of the video's countdown at 60 frames a second.
constexpr int kCountdownFrames = 300;
// At 60 frames a second this is one and a half seconds. The tests use it as the longest an ad
// should take to load, with a few frames to spare or twice over where the ad must never load.
constexpr int kLoadFrames = 90;

// Counts objects that carry a T, not the components themselves, so an object with two of them
// still counts once.
template <typename T>
int countOf(const Scene& scene) {
    int n = 0;
    for (const auto& o : scene.objects()) n += o->getComponent<T>() ? 1 : 0;
    return n;
}

// Drives one run of the arcade scene up to its game over and through the video. A test builds a
// new one for each case, so money, offers and the forced result start afresh.
struct Rewards : testing_support::Arcade {
    explicit Rewards(ForcedAdResult forced = ForcedAdResult::None) {
        // The forced result is set before the first frame runs, so it already holds when the scene
        // starts asking for ads. Closing by itself lets a test run past the video without pressing
        // the close button.
        ads().force(forced);
        ads().closesItself = true;
        frames(1);
    }
    AdService& ads() { return world.engine.ads(); }
    // The result is dereferenced without a check, so the name must belong to an object that
    // carries a Button.
    Button& button(std::string_view name) {
        return *object(std::string(name).c_str()).getComponent<Button>();
    }
    bool shown(std::string_view name) {
        return object(std::string(name).c_str()).activeInHierarchy();
    }
    // Ends the run at `score` and lets its coins land.
    void dieAt(int score) {
        // The score has to be in place before the plane is destroyed, because the game over pays
        // out from it. Coins still in flight are not yet money, so they land before a test reads
        // the balance.
        pc().score = score;
        pc().selfDestruct();
        frames(2);
        landCoins();
    }
    void landCoins() {
        // The limit is 900 frames, 15 seconds of play. Reaching it ends the wait without a failure
        // of its own, and coins still missing then show up in the money checks.
        for (int i = 0; i < 900 && countOf<scoring::coin>(world.scene()) > 0; ++i) frames(1);
    }
    // Runs until the video is ready, with no frame limit. The case whose video never loads
    // therefore counts its frames itself.
    void waitForTheVideo() {
        while (!ads().isReady(std::string(progression::ads::kRewardedVideo))) frames(1);
    }
};

}  // namespace

// Follows one run through two game overs: the first pays 10, the video revives the plane, and the
// second at 25 pays just the 15 points gained since.
TEST(RewardedContinue,
     TheWatchedVideoRevivesThePlaneInAClearedSkyAndTheNextGameOverPaysOnlyNewPoints) {
    Rewards arcade;
    auto& pc = arcade.pc();
    Scene& scene = arcade.world.scene();
    auto& missiles = *scene.findComponent<enemies::Missilecontrol>();
    auto& planes = *scene.findComponent<enemies::Planecontrol>();
    // Two missiles and an enemy plane give the revival something to clear away.
    missiles.spawn();
    missiles.spawn();
    planes.spawn();
    arcade.waitForTheVideo();
    arcade.dieAt(10);
    ASSERT_TRUE(arcade.shown(names::kContinueButton));
    ASSERT_TRUE(arcade.shown(names::kDoubleCoinsButton));
    // Without an enemy here, the zero counts after the revival would prove nothing.
    ASSERT_GT(countOf<enemies::Missilephysics>(scene), 0);
    // Read once the first 10 coins have landed, so the later difference holds the second payout
    // alone.
    const int moneyBefore = read(arcade.world.engine.prefs(), shared::keys::money);

    ASSERT_TRUE(arcade.button(names::kContinueButton).click());
    arcade.frames(1);
    ASSERT_TRUE(arcade.shown("HouseAd")) << "the video covers the screen";
    EXPECT_TRUE(arcade.shown(names::kCloseAd)) << "its close button is there from the start";
    // With the frame already run this makes 299 of the countdown's 300, so the reward is still one
    // frame away.
    arcade.frames(kCountdownFrames - 2);
    // The enemy plane flies into view just before the video ends.
    const Vec2 centre = pc.Maincamera->gameObject().transform().position().xy();
    // The member named missile is the enemy plane here. Three units across and two up from the
    // camera's centre puts it in sight at the moment the sky is cleared.
    planes.missile->getComponent<Rigidbody>()->setPosition(centre + Vec2{3.0f, 2.0f});
    EXPECT_LT(pc.health, 0.0f) << "nothing is paid before the video ends";
    // Frame 300 ends the countdown, and the reward must arrive within this same frame.
    arcade.frames(1);
    ASSERT_FALSE(arcade.ads().openAd().has_value());
    EXPECT_FLOAT_EQ(pc.health, 100.0f);
    EXPECT_FLOAT_EQ(pc.energy, 100.0f);
    // The revived plane starts in slow motion, so the time scale must equal the plane's own
    // slowdown factor and not 1.
    EXPECT_FLOAT_EQ(arcade.world.engine.time().timeScale, pc.slowdownfactor);
    EXPECT_FALSE(pc.gameoverobjects->activeSelf());
    EXPECT_TRUE(pc.continuedGame);
    // The ad's overlay and the enemies are given two more frames to go, while health, energy and
    // time had to change at once.
    arcade.frames(2);
    EXPECT_FALSE(arcade.shown("HouseAd"));
    EXPECT_EQ(countOf<enemies::Missilephysics>(scene), 0);
    EXPECT_EQ(countOf<enemies::Planephysics>(scene), 0);

    // The score covers the whole run, including the 10 points already paid. The steps of dieAt are
    // written out because it runs two frames, and the continue button must already be hidden after
    // one.
    pc.score = 25;
    pc.selfDestruct();
    arcade.frames(1);
    EXPECT_TRUE(pc.gameoverobjects->activeSelf());
    EXPECT_FALSE(arcade.shown(names::kContinueButton)) << "not even for the first frame";
    arcade.landCoins();
    EXPECT_EQ(read(arcade.world.engine.prefs(), shared::keys::money), moneyBefore + 15);
    EXPECT_FALSE(arcade.shown(names::kContinueButton));
    EXPECT_FALSE(arcade.shown(names::kDoubleCoinsButton));
}

TEST(RewardedContinue, DoubleCoinsPaysTheScoreAgainShowsTheBannerAndEndsTheOffer) {
    // With 7 the run pays 7 at the game over and 7 again after the video. With 0 there is nothing
    // to double, yet the banner must still come and both offers must still end.
    for (const int score : {7, 0}) {
        Rewards arcade;
        arcade.waitForTheVideo();
        arcade.dieAt(score);
        // This balance already includes the first payment of the score, so doubling adds the score
        // just once more.
        const int paid = read(arcade.world.engine.prefs(), shared::keys::money);
        ASSERT_TRUE(arcade.button(names::kDoubleCoinsButton).click());
        arcade.frames(kCountdownFrames + 2);
        EXPECT_EQ(arcade.ads().bannerPlacement(), std::string(progression::ads::kGameOverBanner))
            << score;
        EXPECT_TRUE(arcade.shown("Banner")) << score;
        EXPECT_FALSE(arcade.shown(names::kContinueButton)) << score;
        EXPECT_FALSE(arcade.shown(names::kDoubleCoinsButton)) << score;
        EXPECT_LT(arcade.pc().health, 0.0f) << "the run stays over";
        arcade.landCoins();
        EXPECT_EQ(read(arcade.world.engine.prefs(), shared::keys::money), paid + score);

        // Leaving the screen takes the banner with it.
        ASSERT_TRUE(arcade.object("GameOver").child("Restart")->getComponent<Button>()->click());
        // No frame runs after the click, so the banner has to be hidden by the restart itself.
        EXPECT_FALSE(arcade.ads().bannerShown()) << score;
    }
}

TEST(RewardedContinue, ASkippedOrFailedVideoChangesNothing) {
    // Both failures are tried with both buttons, four runs in all, since each button has its own
    // reward to withhold.
    for (const ForcedAdResult forced : {ForcedAdResult::Skip, ForcedAdResult::Fail}) {
        for (const std::string_view pressed : {names::kContinueButton, names::kDoubleCoinsButton}) {
            Rewards arcade(forced);
            arcade.waitForTheVideo();
            arcade.dieAt(5);
            const int paid = read(arcade.world.engine.prefs(), shared::keys::money);
            ASSERT_TRUE(arcade.button(pressed).click());
            arcade.frames(kCountdownFrames + 2);
            EXPECT_FALSE(arcade.ads().openAd().has_value());
            EXPECT_LT(arcade.pc().health, 0.0f) << pressed;
            EXPECT_FALSE(arcade.pc().continuedGame) << pressed;
            // Checked without landing any coins first: a wrongly paid reward would still be in the
            // air here and not yet in the balance.
            EXPECT_EQ(countOf<scoring::coin>(arcade.world.scene()), 0) << pressed;
            EXPECT_EQ(read(arcade.world.engine.prefs(), shared::keys::money), paid);
            EXPECT_TRUE(arcade.pc().gameoverobjects->activeSelf()) << pressed;
            // A video that paid nothing does not use up the offer, so both buttons stay for
            // another try.
            EXPECT_TRUE(arcade.shown(names::kContinueButton)) << pressed;
            EXPECT_TRUE(arcade.shown(names::kDoubleCoinsButton)) << pressed;
        }
    }
}

TEST(RewardedContinue, BothButtonsWaitForTheVideoToLoadEvenWhenTheRunEndsFirst) {
    Rewards arcade;
    arcade.dieAt(3);
    // Confirms that the run ended while the video was still loading. Otherwise the disabled
    // buttons below would not be tested in the state meant.
    ASSERT_FALSE(arcade.ads().isReady(std::string(progression::ads::kRewardedVideo)));
    EXPECT_FALSE(arcade.button(names::kContinueButton).interactable);
    EXPECT_FALSE(arcade.button(names::kDoubleCoinsButton).interactable);
    arcade.waitForTheVideo();
    // The buttons follow the video's state frame by frame, so they get one frame to notice that it
    // is ready.
    arcade.frames(1);
    EXPECT_TRUE(arcade.button(names::kContinueButton).interactable);
    EXPECT_TRUE(arcade.button(names::kDoubleCoinsButton).interactable);

    Rewards never(ForcedAdResult::Unready);
    never.dieAt(3);
    // Twice the loading time passes, so a refused click means the video is not coming and not that
    // it is merely late.
    never.frames(kLoadFrames * 2);
    EXPECT_FALSE(never.button(names::kContinueButton).click());
    EXPECT_FALSE(never.button(names::kDoubleCoinsButton).click());
}

TEST(RewardedContinue, TheBannerComesWithTheGameOverOnceLoadedAndGoesWithTheContinue) {
    Rewards arcade;
    arcade.pc().selfDestruct();
    arcade.frames(2);
    EXPECT_FALSE(arcade.ads().bannerShown()) << "not loaded yet";
    // Together with the two frames before, 98 have passed since the game over, a little more than
    // the 90 allowed for loading.
    arcade.frames(kLoadFrames + 6);
    EXPECT_TRUE(arcade.ads().bannerShown());
    EXPECT_TRUE(arcade.shown("Banner"));
    ASSERT_TRUE(arcade.button(names::kContinueButton).click());
    // Checked with no frame in between: the banner goes when the button is pressed, not when the
    // video ends.
    EXPECT_FALSE(arcade.ads().bannerShown());
}

TEST(RewardedContinue, AVideoThatEndsAfterItsSceneIsGoneRewardsNobody) {
    Rewards arcade;
    arcade.waitForTheVideo();
    arcade.dieAt(6);
    ASSERT_TRUE(arcade.button(names::kContinueButton).click());
    // The scene is replaced while the video is still open, so the plane that asked for the reward
    // is gone when the countdown ends.
    arcade.world.engine.loadScene("Arcade");
    arcade.frames(kCountdownFrames + 2);
    EXPECT_FALSE(arcade.ads().openAd().has_value());
    EXPECT_FALSE(arcade.pc().continuedGame) << "the new run keeps its reward";
    // The new plane's flag alone could not show a reward paid to the old one, so the log is
    // searched for the line a continue writes.
    for (const LogLine& line : Log::lines()) EXPECT_NE(line.text, "continue game");
}
