// The offline ad service on its own: placements load 1.5 s of real time after
// the first initialise and after each show, a video reports skipped or
// finished by when it is closed, every report waits for the next advance, and
// a forced result holds for every placement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/AdService.h"

using namespace platform;

namespace {

// At this step 90 frames make 1.5 s and 300 frames make 5 s. As 1/60 has no exact binary form, the
// service has to reach its limits on those very frames in spite of rounding in the sum.
constexpr double kFrame = 1.0 / 60.0;

// Writes every report as a short text in order of arrival, so a test can compare the whole
// sequence at once. The error report drops its message, which keeps the tests free of its wording.
class Heard : public AdListener {
  public:
    std::vector<std::string> reports;

    void onAdsReady(const std::string& p) override { reports.push_back("ready " + p); }
    void onAdsDidError(const std::string&) override { reports.push_back("error"); }
    void onAdsDidStart(const std::string& p) override { reports.push_back("start " + p); }
    void onAdsDidFinish(const std::string& p, ShowResult r) override {
        // Indexed by the value of ShowResult, so the enum must keep the order failed, skipped,
        // finished from 0 on.
        static const char* const kNames[] = {"failed", "skipped", "finished"};
        reports.push_back("finish " + p + " " + kNames[static_cast<int>(r)]);
    }
};

void frames(AdService& ads, int count) {
    for (int i = 0; i < count; ++i) ads.advance(kFrame);
}

// A service initialised at 0 with "video" named and loaded, heard by `heard`.
struct Loaded {
    // Gives tests a service whose "video" can be shown at once, with an empty list of reports.
    AdService ads;
    Heard heard;

    Loaded() {
        ads.addListener(heard);
        ads.initialize("1234567", true);
        // Called for its effect and not its result: asking about a placement makes its name known,
        // so it is reported once loaded.
        ads.isReady("video");
        frames(ads, 90);
        // Drops the "ready video" report, so the lists in the tests begin with the show.
        heard.reports.clear();
    }
};

}  // namespace

TEST(AdService, APlacementIsReadyAfterExactlyNinetyFramesAndInitialisingAgainChangesNothing) {
    AdService ads;
    Heard heard;
    ads.addListener(heard);
    EXPECT_FALSE(ads.isReady("video")) << "nothing loads before the first initialise";
    ads.initialize("1234567", true);
    // 60 frames here, 29 after the second initialise and 1 more make 90. Had the second call
    // restarted the load, the placement would not be ready before frame 150.
    frames(ads, 60);
    // A second initialise (another scene's behaviour) must not restart the load.
    ads.initialize("1234567", false);
    frames(ads, 29);
    EXPECT_FALSE(ads.isReady("video"));
    EXPECT_TRUE(heard.reports.empty());
    frames(ads, 1);
    EXPECT_TRUE(ads.isReady("video"));
    EXPECT_EQ(heard.reports, std::vector<std::string>{"ready video"});
    // A placement first named later is as far along as the rest.
    EXPECT_TRUE(ads.isReady("banner"));
    frames(ads, 600);
    EXPECT_TRUE(ads.isReady("video")) << "a loaded placement stays ready until shown";
    // The banner answered ready above, yet no "ready banner" report appears: a placement first
    // named after loading is not announced.
    EXPECT_EQ(heard.reports, std::vector<std::string>{"ready video"});
}

TEST(AdService, ClosingBeforeTheCountdownEndsSkipsAndAfterItFinishes) {
    struct Case {
        int framesOpen;
        const char* report;
    };
    // The countdown is 300 frames long, so closing after 299 still skips and closing after 300
    // finishes.
    for (const Case& c : {Case{1, "finish video skipped"}, Case{299, "finish video skipped"},
                          Case{300, "finish video finished"}}) {
        Loaded w;
        w.ads.show("video");
        EXPECT_TRUE(w.heard.reports.empty()) << "reports wait for the next advance";
        frames(w.ads, c.framesOpen);
        // Reaching the end of the countdown does not close the video by default; it waits for
        // closeAd.
        ASSERT_TRUE(w.ads.openAd().has_value()) << "nobody closed it";
        w.ads.closeAd();
        EXPECT_FALSE(w.ads.openAd().has_value());
        EXPECT_FALSE(w.ads.isReady("video"));
        frames(w.ads, 1);
        EXPECT_EQ(w.heard.reports, (std::vector<std::string>{"start video", c.report}))
            << c.framesOpen;
        // It loads again 1.5 s after the close.
        frames(w.ads, 88);
        // Counts from the close: the one frame that delivered the report and these 88 make 89, one
        // short of the 90 needed.
        EXPECT_FALSE(w.ads.isReady("video")) << c.framesOpen;
        frames(w.ads, 1);
        EXPECT_TRUE(w.ads.isReady("video")) << c.framesOpen;
    }
}

TEST(AdService, AVideoThatClosesItselfFinishesWhenItsCountdownEnds) {
    Loaded w;
    w.ads.closesItself = true;
    w.ads.show("video");
    frames(w.ads, 299);
    ASSERT_TRUE(w.ads.openAd().has_value());
    // After 299 of 300 frames one frame is left. The tolerance takes up the rounding of the
    // repeated steps.
    EXPECT_NEAR(w.ads.openAd()->secondsLeft, kFrame, 1e-6);
    frames(w.ads, 1);
    EXPECT_FALSE(w.ads.openAd().has_value());
    // The finish is reported by the same advance that ends the countdown, whereas a report caused
    // by closeAd waits for the next one.
    EXPECT_EQ(w.heard.reports, (std::vector<std::string>{"start video", "finish video finished"}));
}

TEST(AdService, ShowingWhatIsNotReadyOrWhileAnotherVideoIsOpenFails) {
    Loaded w;
    w.ads.isReady("late");
    w.ads.show("video");
    // This call fails because the first video is still open. It gives an error and a finish with
    // the result failed, but does not disturb the video that is playing.
    w.ads.show("video");
    frames(w.ads, 1);
    EXPECT_EQ(w.heard.reports,
              (std::vector<std::string>{"start video", "error", "finish video failed"}));
    EXPECT_EQ(w.ads.openAd()->placement, "video") << "the open video plays on";

    // Never initialised, so nothing can be ready, and the failed show gives the same two reports
    // without a start.
    AdService cold;
    Heard heard;
    cold.addListener(heard);
    cold.show("video");
    cold.advance(kFrame);
    EXPECT_EQ(heard.reports, (std::vector<std::string>{"error", "finish video failed"}));
    EXPECT_FALSE(cold.openAd().has_value());
}

TEST(AdService, AForcedResultHoldsForEveryPlacement) {
    struct Case {
        ForcedAdResult forced;
        bool opens;
        int framesOpen;
        std::vector<std::string> reports;
    };
    // The frame counts go against the normal rule: Finish is closed after 1 frame, which would
    // otherwise skip, and Skip after 400, past the 300 that would finish. Fail still answers ready
    // and fails only on show, while Unready already answers not ready.
    const std::vector<Case> cases = {
        {ForcedAdResult::Finish, true, 1, {"start video", "finish video finished"}},
        {ForcedAdResult::Skip, true, 400, {"start video", "finish video skipped"}},
        {ForcedAdResult::Fail, false, 0, {"error", "finish video failed"}},
        {ForcedAdResult::Unready, false, 0, {"error", "finish video failed"}},
    };
    for (const Case& c : cases) {
        Loaded w;
        w.ads.force(c.forced);
        EXPECT_EQ(w.ads.isReady("video"), c.forced != ForcedAdResult::Unready);
        w.ads.show("video");
        EXPECT_EQ(w.ads.openAd().has_value(), c.opens);
        frames(w.ads, c.framesOpen);
        // Also called in the rows where no video opened. It must do nothing there, or the reports
        // would contain an extra finish.
        w.ads.closeAd();
        frames(w.ads, 1);
        EXPECT_EQ(w.heard.reports, c.reports) << static_cast<int>(c.forced);
    }
    EXPECT_EQ(forcedAdResultNamed("skip"), ForcedAdResult::Skip);
    // Names are matched exactly, and an unknown one gives no value instead of a default.
    EXPECT_EQ(forcedAdResultNamed("Skip"), std::nullopt);
}

TEST(AdService, ARemovedListenerHearsNothingAndAddingTwiceHearsOnce) {
    AdService ads;
    Heard kept, removed;
    ads.addListener(kept);
    ads.addListener(kept);
    ads.addListener(removed);
    // Removed before the service is initialised, so even the first ready report must pass it by.
    ads.removeListener(removed);
    ads.initialize("1234567", true);
    ads.isReady("video");
    frames(ads, 90);
    EXPECT_EQ(kept.reports, std::vector<std::string>{"ready video"});
    EXPECT_TRUE(removed.reports.empty());
}

TEST(AdService, TheBannerShowsOnlyOnceLoadedAndHidesWithoutUnloading) {
    AdService ads;
    ads.initialize("1234567", true);
    // Too early to show anything, but the call names the placement, and the test asks again once
    // the 90 frames have passed.
    ads.showBanner("strip");
    EXPECT_FALSE(ads.bannerShown());
    frames(ads, 90);
    ads.showBanner("strip");
    EXPECT_EQ(ads.bannerPlacement(), "strip");
    ads.hideBanner();
    EXPECT_FALSE(ads.bannerShown());
    // Hiding does not use up the banner, whereas a closed video has to load for another 1.5 s.
    EXPECT_TRUE(ads.isReady("strip"));
}
