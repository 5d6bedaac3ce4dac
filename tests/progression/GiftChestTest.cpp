// The gift chest and the menu banner in the real "Menu" scene, on a set
// clock: the chest pays 500 coins for a watched video, waits more whole
// seconds than its waiting period from the press, reads its time left as
// "01h 02m 05s", and is ready at once on a first run or a clock set back;
// the banner follows the open panel.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/ads/AdService.h"
#include "platform/device/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/AdSettings.h"
#include "progression/RewardedButtonTimer.h"
#include "scenes/MenuScene.h"
#include "shared/ObjectNames.h"
#include "shared/PrefKeys.h"
#include "support/TestWorld.h"

using namespace platform;
namespace keys = shared::keys;
namespace names = shared::names;

namespace {

// Frames a test lets pass after opening the gift page before it expects the video to have loaded.
constexpr int kLoadFrames = 90;
// Frames given to the video to run and close itself. The tests run one frame more before they look
// at the money, so the result has reached the chest by then.
constexpr int kCountdownFrames = 300;
// Counted in ticks, the unit that "LastAdWatched" holds as decimal text, so a test can store this
// number or compare with it directly.
const std::uint64_t kNoon = ticksFromLocalDateTime({2031, 5, 6, 12, 0, 0, 0});

// Holds the engine and the stopped clock for one test. Later time comes from at(), because running
// frames alone does not move the clock.
struct Menu {
    testing_support::TestWorld world;

    // A menu on a clock stopped at noon, with "LastAdWatched" as given.
    explicit Menu(std::optional<std::string> lastAdWatched = std::nullopt,
                  ForcedAdResult forced = ForcedAdResult::None) {
        // The clock, the stored press and the forced ad result are all in place before the scene
        // starts, so the timer meets them in its very first frame.
        setClockOverride(kNoon);
        if (lastAdWatched) write(world.engine.prefs(), keys::LastAdWatched, *lastAdWatched);
        world.engine.ads().force(forced);
        world.engine.ads().closesItself = true;
        world.engine.registerScene("Menu", scenes::buildMenuScene);
        world.engine.startScene("Menu");
        world.frames(1);
    }
    // The override is set through a free function and does not belong to this engine. Left in
    // place, it would hold the clock at a test's time for whatever runs next.
    ~Menu() { setClockOverride(std::nullopt); }
    // Searches the scene's flat list, which also holds inactive objects, so a hidden "Timer" can
    // still be inspected. The first match wins, and a missing name throws with that name as the
    // message.
    GameObject& object(std::string_view name) {
        for (const auto& o : world.scene().objects()) {
            if (o->name == name) return *o;
        }
        throw std::logic_error(std::string(name));
    }
    Button& chest() { return *object(names::kChestButton).getComponent<Button>(); }
    progression::RewardedButtonTimer& timer() {
        return *object(names::kChestButton).getComponent<progression::RewardedButtonTimer>();
    }
    // Returns void because ASSERT_TRUE leaves the function with a plain return. A failure here
    // ends this helper but not the calling test.
    void openGift() {
        ASSERT_TRUE(object(names::kGiftButton).getComponent<Button>()->click());
        world.frames(1);
    }
    int money() { return read(world.engine.prefs(), keys::money); }
    // Moves the stopped clock `seconds` past noon and lets a frame see it.
    void at(std::uint64_t seconds) {
        // Counts from noon and not from the last call, so at(59) followed by at(60) moves the
        // clock by one second.
        setClockOverride(kNoon + seconds * ticksPerSecond);
        world.frames(1);
    }
};

}  // namespace

TEST(GiftChest, AFirstRunIsReadyAsSoonAsTheVideoAndAWatchedVideoPaysFiveHundred) {
    Menu menu;
    menu.openGift();
    EXPECT_TRUE(menu.object(names::kChestButton).activeInHierarchy());
    EXPECT_TRUE(menu.timer().IsChestReady());
    // The waiting period and the loaded video are separate conditions: the timer already says
    // ready, yet the button stays off until both hold.
    EXPECT_FALSE(menu.chest().interactable) << "the video has not loaded";
    menu.world.frames(kLoadFrames);
    ASSERT_TRUE(menu.chest().interactable);
    EXPECT_TRUE(menu.object("WatchAd").activeSelf());
    EXPECT_FALSE(menu.object("Timer").activeSelf());

    const int before = menu.money();
    ASSERT_TRUE(menu.chest().click());
    // Checked before another frame runs: the press itself stores the time, without waiting for the
    // video to end.
    EXPECT_EQ(read(menu.world.engine.prefs(), keys::LastAdWatched), std::to_string(kNoon));
    EXPECT_FALSE(menu.chest().interactable);
    menu.world.frames(kCountdownFrames + 1);
    EXPECT_EQ(menu.money(), before + 500);
    EXPECT_FALSE(menu.object("WatchAd").activeSelf());
    EXPECT_TRUE(menu.object("Timer").activeSelf());
    // The clock has stood still since the press, so the whole default wait of four hours is left
    // although 301 frames have gone by.
    EXPECT_EQ(menu.object("Timer").getComponent<Text>()->text, "04h 00m 00s");
}

TEST(GiftChest, ASkippedOrFailedVideoPaysNothingButTheWaitStartsAtThePress) {
    for (const ForcedAdResult forced : {ForcedAdResult::Skip, ForcedAdResult::Fail}) {
        Menu menu(std::nullopt, forced);
        menu.openGift();
        menu.world.frames(kLoadFrames);
        const int before = menu.money();
        ASSERT_TRUE(menu.chest().click());
        menu.world.frames(kCountdownFrames + 1);
        EXPECT_EQ(menu.money(), before);
        // No reward was paid, but the press was stored and the clock has not moved, so the full
        // wait still lies ahead.
        EXPECT_FALSE(menu.timer().IsChestReady());
        EXPECT_FALSE(menu.chest().interactable);
    }
}

TEST(GiftChest, TheChestIsReadyMoreWholeSecondsThanItsWaitAfterThePress) {
    Menu menu(std::to_string(kNoon));
    menu.timer().WaitTime = 60.0f;
    menu.openGift();
    menu.world.frames(kLoadFrames);
    struct Case {
        std::uint64_t elapsed;
        bool ready;
        const char* timer;
    };
    // With a wait of 60 seconds, 59 elapsed leaves one second. At 60 the text already reads zero
    // but the chest stays shut, because the elapsed time must exceed the wait, and 61 is the first
    // second that does. The null text skips the check once the label is hidden.
    for (const Case& c : {Case{0, false, "00h 01m 00s"}, Case{59, false, "00h 00m 01s"},
                          Case{60, false, "00h 00m 00s"}, Case{61, true, nullptr}}) {
        menu.at(c.elapsed);
        EXPECT_EQ(menu.timer().IsChestReady(), c.ready) << c.elapsed;
        EXPECT_EQ(menu.chest().interactable, c.ready) << c.elapsed;
        EXPECT_EQ(menu.object("Timer").activeSelf(), !c.ready) << c.elapsed;
        if (c.timer) {
            EXPECT_EQ(menu.timer().timer(), c.timer) << c.elapsed;
        }
    }
}

TEST(GiftChest, TheTimerWritesHoursMinutesAndSecondsLeftWithTwoDigitsEach) {
    Menu menu(std::to_string(kNoon));
    menu.openGift();
    struct Case {
        float wait;
        std::uint64_t elapsed;
        const char* text;
    };
    // 3725.4 seconds are 3600 + 120 + 5, and the fraction is dropped. An hour later 125 whole
    // seconds remain, shown as 2 minutes 5. Hours are not folded into days, so a wait of 100 hours
    // takes three digits.
    for (const Case& c :
         {Case{3725.4f, 0, "01h 02m 05s"}, Case{3725.4f, 3600, "00h 02m 05s"},
          Case{4.0f * 3600.0f, 1, "03h 59m 59s"}, Case{100.0f * 3600.0f, 0, "100h 00m 00s"}}) {
        menu.timer().WaitTime = c.wait;
        menu.at(c.elapsed);
        EXPECT_EQ(menu.timer().timer(), c.text) << c.wait << " " << c.elapsed;
    }
}

TEST(GiftChest, AClockSetBackOrAStoredValueThatIsNoNumberMakesTheChestReady) {
    struct Case {
        const char* stored;
        bool ready;
    };
    // A value must be a number as a whole: "12x" is not read as 12, and the long row of nines
    // exceeds 64 bits. Such values leave the last opening at tick 0, so long ago that the wait is
    // over.
    for (const Case& c : {Case{"", true}, Case{"soon", true}, Case{"12x", true}, Case{"-5", true},
                          Case{"99999999999999999999999", true}}) {
        Menu menu(std::string(c.stored));
        menu.openGift();
        EXPECT_EQ(menu.timer().IsChestReady(), c.ready) << c.stored;
        EXPECT_EQ(menu.timer().lastChestOpened, 0u) << c.stored;
    }
    // Pressed an hour from now by the device's reckoning: the clock was set back.
    Menu menu(std::to_string(kNoon + 3600 * ticksPerSecond));
    menu.openGift();
    // The later press is kept as stored and not reset to 0. Ticks are unsigned, so subtracting it
    // from the present would wrap to a huge number; the timer reports ready with zero time left
    // instead.
    EXPECT_EQ(menu.timer().lastChestOpened, kNoon + 3600 * ticksPerSecond);
    EXPECT_TRUE(menu.timer().IsChestReady());
    EXPECT_EQ(menu.timer().timer(), "00h 00m 00s");
}

TEST(GiftChest, TheMenuBannerFollowsTheOpenPanel) {
    Menu menu;
    menu.openGift();
    EXPECT_FALSE(menu.world.engine.ads().bannerShown()) << "not loaded yet";
    int waited = 0;
    while (!menu.world.engine.ads().isReady(std::string(progression::ads::kMenuBanner))) {
        menu.world.frames(1);
        ++waited;
    }
    // Two frames ran before the counting began, one in the constructor and one in openGift(),
    // which leaves 88 of the 90.
    EXPECT_EQ(waited, kLoadFrames - 2);
    // Within half a second of the load.
    menu.world.frames(30);
    EXPECT_TRUE(menu.world.engine.ads().bannerShown());
    EXPECT_TRUE(menu.object("Banner").activeSelf());

    // Pages have a "Back" button each, so the path starts at the page; a search by that name alone
    // would return whichever comes first in the scene.
    ASSERT_TRUE(
        menu.object("GiftPage").child("Panel")->child("Back")->getComponent<Button>()->click());
    menu.world.frames(1);
    EXPECT_FALSE(menu.world.engine.ads().bannerShown());
    EXPECT_FALSE(menu.object("Banner").activeSelf());

    struct Case {
        const char* opener;
        bool banner;
    };
    // The banner is loaded by now, so a single frame is enough to show it. Each round closes its
    // page again, so the next one starts from the main panel with the banner down.
    for (const Case& c : {Case{"Settings", true}, Case{"Credits", true}, Case{"Shop", false}}) {
        ASSERT_TRUE(menu.object("MainPanel").child(c.opener)->getComponent<Button>()->click());
        menu.world.frames(1);
        EXPECT_EQ(menu.world.engine.ads().bannerShown(), c.banner) << c.opener;
        ASSERT_TRUE(menu.object(std::string(c.opener) + "Page")
                        .child("Panel")
                        ->child("Back")
                        ->getComponent<Button>()
                        ->click());
        menu.world.frames(1);
        EXPECT_FALSE(menu.world.engine.ads().bannerShown()) << c.opener;
    }
}
