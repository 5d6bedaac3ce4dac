// The coin payout: the game-over burst that pays one coin per point into the
// saved money, the coins' homing flight and their catch at the counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "player/ArcadeFixture.h"
#include "scenes/CoinTemplate.h"
#include "scenes/ScoreUi.h"
#include "scoring/coin.h"
#include "scoring/coincountmovement.h"
#include "shared/PrefKeys.h"
#include "support/TestWorld.h"

using namespace platform;
namespace keys = shared::keys;
using testing_support::Arcade;
using testing_support::TestWorld;

namespace {

// Counts the coins by their component, whatever object carries them. A caught coin leaves the
// scene, so the drop between two calls a frame apart is the number caught in that frame.
int coinsInFlight(const Scene& scene) {
    int n = 0;
    for (const auto& o : scene.objects()) n += o->getComponent<scoring::coin>() ? 1 : 0;
    return n;
}

// A canvas with a counter at (400, 300) and one coin put at `at` by hand.
struct CoinWorld {
    TestWorld world;
    GameObject* canvas = nullptr;
    GameObject* counter = nullptr;

    // Anchoring at zero makes anchoredPosition count from the canvas's corner, so the counter
    // shares the coordinates that launch() takes.
    CoinWorld() {
        canvas = &world.scene().createObject("Canvas");
        canvas->addComponent<Canvas>();
        auto& rect = world.scene().createObject("Counter", canvas).addComponent<RectTransform>();
        rect.anchorAt({0.0f, 0.0f});
        rect.anchoredPosition = {400.0f, 300.0f};
        counter = &rect.gameObject();
    }
    // The target and the pull are set before any frame runs, so the coin has both at its first
    // update. The returned reference is good only until the coin is caught.
    scoring::coin& launch(Vec2 at, float pull) {
        GameObject& copy =
            world.scene().instantiate(scenes::coinTemplate(), Vec3(at), 0.0f, canvas);
        auto& flying = *copy.getComponent<scoring::coin>();
        flying.target = *counter;
        flying.maxaccelleration = pull;
        return flying;
    }
    int money() { return read(world.engine.prefs(), keys::money); }
};

}  // namespace

TEST(Coins, AGameOverPaysThePointsSinceTheContinueCoinByCoin) {
    struct Case {
        int score;
        bool continued;
        int oldScore;
        int paid;
    };
    // Without a continue the whole score is paid; after one, only what was added since: 25 - 10 =
    // 15, and 10 - 10 leaves nothing to launch.
    for (const Case c : {Case{12, false, 0, 12}, Case{0, false, 0, 0}, Case{25, true, 10, 15},
                         Case{10, true, 10, 0}}) {
        Arcade arcade;
        // The plane's set-up, which starts the score at 0, runs in the first frame.
        arcade.frames(1);
        Scene& scene = arcade.world.scene();
        auto& pc = arcade.pc();
        const scenes::CoinUi ui = scenes::buildCoinUi(scene, arcade.object("Screens"),
                                                      arcade.object("Canvas"), *pc.coincount);
        // The launcher has to be in place before selfDestruct() below, which sets off the burst.
        pc.coinspawn = ui.launcher->gameObject();
        // Starting from 7 shows that the payout adds to the savings: 12 coins must end at 19.
        write(arcade.world.engine.prefs(), keys::money, 7);
        pc.score = c.score;
        pc.continuedGame = c.continued;
        pc.oldScore = c.oldScore;
        pc.selfDestruct();
        // Two frames are enough for the whole burst to be out, yet too few for a coin to have
        // landed, so the count equals the payout.
        arcade.frames(2);
        EXPECT_EQ(coinsInFlight(scene), c.paid) << c.score;

        // Every coin arrives within a few seconds of real time, and the
        // read-out never lags behind nor jumps more than the coins caught.
        std::vector<int> seen;
        // The cap of 600 frames, ten seconds at 60 a second, ends the loop should a coin never
        // arrive. A payout of nothing skips it.
        for (int i = 0; i < 600 && coinsInFlight(scene) > 0; ++i) {
            const int before = read(arcade.world.engine.prefs(), keys::money);
            const int flying = coinsInFlight(scene);
            arcade.frames(1);
            const int now = read(arcade.world.engine.prefs(), keys::money);
            // Two coins landing in one frame must add exactly 2 in that same frame.
            EXPECT_EQ(now - before, flying - coinsInFlight(scene));
            if (ui.indicator->text->text != std::to_string(now)) seen.push_back(now);
        }
        // Half a second more would expose a coin launched late or paid twice.
        arcade.frames(30);
        EXPECT_EQ(coinsInFlight(scene), 0) << c.score;
        // The message is built only on failure, so front() is never called on an empty vector.
        EXPECT_TRUE(seen.empty()) << "read-out lagged at money " << seen.front();
        EXPECT_EQ(read(arcade.world.engine.prefs(), keys::money), 7 + c.paid) << c.score;
    }
}

TEST(Coins, ACoinWithinFiftyUnitsIsCaughtInItsFirstFrame) {
    struct Case {
        float distance;
        bool caught;
    };
    // The cases 49.5 and 50.5 close in on the limit from both sides, and 0 covers a coin that has
    // no direction to its counter.
    for (const Case c : {Case{0.0f, true}, Case{30.0f, true}, Case{49.5f, true}, Case{50.5f, false},
                         Case{200.0f, false}}) {
        CoinWorld w;
        // A Ref turns false once its coin is destroyed, where a plain reference would dangle.
        const Ref<scoring::coin> flying = w.launch({400.0f + c.distance, 300.0f}, 10.0f);
        w.world.frames(1);
        EXPECT_EQ(!flying, c.caught) << c.distance;
        EXPECT_EQ(w.money(), c.caught ? 1 : 0) << c.distance;
    }
}

TEST(Coins, TheHomingPullScaledByTheSlowedFrameTime) {
    // Outside maxaccelleration the pull has exactly that length; inside it is
    // the offset times maxaccelleration.
    struct Case {
        float distance;
        float pull;
        float expectedLength;
    };
    // 300 units lie outside a pull of 100, so the length is 100; 80 lie inside 200, giving 80 *
    // 200 = 16000.
    for (const Case c : {Case{300.0f, 100.0f, 100.0f}, Case{80.0f, 200.0f, 16000.0f}}) {
        CoinWorld w;
        w.world.engine.time().timeScale = 0.25f;
        // The physics step shrinks along with the time scale, so the ratio of steps to frames
        // stays as at full speed.
        w.world.engine.time().fixedDeltaTime = 0.02f * 0.25f;
        scoring::coin& flying = w.launch({400.0f - c.distance, 300.0f}, c.pull);
        w.world.frames(1);
        // The first frame gives the coin its starting velocity. Taking that as the baseline leaves
        // only the second frame's pull in the difference: about 100 * 0.25 / 60 = 0.42 in the
        // first case.
        const Vec2 burst = flying.coinrb->velocity();
        const Vec2 from = flying.gameObject().transform().position().xy();
        w.world.frames(1);
        // The coin has already drifted from its launch point, hence the tolerance of one percent.
        EXPECT_NEAR(flying.acceleration.length(), c.expectedLength, c.expectedLength * 0.01f);
        EXPECT_GT(flying.acceleration.x, 0.0f);
        const Vec2 gained = flying.coinrb->velocity() - burst;
        const float dt = w.world.engine.time().deltaTime;
        EXPECT_NEAR(dt, 0.25f / 60.0f, 1e-6f);
        EXPECT_NEAR(gained.x, flying.acceleration.x * dt, 1e-3f) << c.distance;
        EXPECT_NEAR(gained.y, flying.acceleration.y * dt, 1e-3f) << c.distance;
        // The coin follows its body across the canvas.
        EXPECT_NE(flying.gameObject().transform().position().xy().x, from.x);
        const Vec2 drawn = flying.gameObject().getComponent<RectTransform>()->rect().centre();
        EXPECT_NEAR(drawn.x, flying.gameObject().transform().position().x, 1e-3f);
    }
}

TEST(Coins, TheIndicatorAddsToTheSavedMoneyAndShowsIt) {
    CoinWorld w;
    GameObject& row = w.world.scene().createObject("Row", w.canvas);
    row.addComponent<RectTransform>();
    const scenes::CoinUi ui = scenes::buildCoinUi(w.world.scene(), *w.canvas, *w.canvas, row);
    write(w.world.engine.prefs(), keys::money, 40);
    ui.indicator->addMoney(500);
    w.world.frames(1);
    EXPECT_EQ(w.money(), 540);
    EXPECT_EQ(ui.indicator->text->text, "540");
}

TEST(Coins, TheCountMovementStaysOnThePlayer) {
    TestWorld world;
    GameObject& plane = world.scene().createObject("Player");
    // Three different non-zero values would reveal an axis that is dropped or swapped, and the
    // follower is no child of the plane, so it must copy the position itself.
    plane.transform().setPosition(Vec3{3.0f, -2.0f, 1.5f});
    auto& follow = world.scene().createObject("Count").addComponent<scoring::coincountmovement>();
    follow.player = plane;
    world.frames(1);
    const Vec3 at = follow.gameObject().transform().position();
    EXPECT_FLOAT_EQ(at.x, 3.0f);
    EXPECT_FLOAT_EQ(at.y, -2.0f);
    EXPECT_FLOAT_EQ(at.z, 1.5f);
}
