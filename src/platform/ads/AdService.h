// The game's one ad service: an offline house-ad provider with the operations
// of an advertising service. A placement loads a fixed stretch of real time
// after the first initialise and after each show, and stays ready until it is
// shown. Showing a video opens a full-screen house ad (drawn by the game from
// `openAd()`) with a countdown; closing it before the countdown ends reports
// skipped, after it finished. A banner is a strip at the bottom centre of the
// screen while shown. Everything runs on real time, whatever the game's time
// scale, and every report waits in a queue for the engine's next call of
// advance(), between frames.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/AdListener.h"

namespace platform {

// A result every placement reports instead of the played one, for tests and
// for trying each path from the command line.
enum class ForcedAdResult { None, Finish, Skip, Fail, Unready };

// Parses "finish", "skip", "fail" or "unready"; nothing for any other text.
std::optional<ForcedAdResult> forcedAdResultNamed(std::string_view name);

enum class BannerPosition { BottomCenter };

// The full-screen video being shown.
struct OpenAd {
    std::string placement;
    // Real seconds until the countdown ends; 0 once it has.
    double secondsLeft = 0.0;
};

class AdService {
  public:
    // Real seconds a placement takes to load.
    static constexpr double kLoadSeconds = 1.5;
    // Real seconds a video runs before closing it counts as watched.
    static constexpr double kCountdownSeconds = 5.0;

    // The first call starts loading every placement; later calls change nothing.
    void initialize(const std::string& gameId, bool testMode);
    bool initialized() const { return initialized_; }
    // Adding a listener twice, or removing one never added, changes nothing.
    void addListener(AdListener& listener);
    void removeListener(AdListener& listener);

    // A placement is counted from the first time the game names it (asks
    // about it or shows it); its load runs from the first initialise.
    bool isReady(const std::string& placement);
    // Opens the video of a ready placement. A placement that is not ready, or
    // a show while another video is open, reports failed.
    void show(const std::string& placement);
    // Closes the open video: finished once its countdown has ended, skipped
    // before. Nothing when no video is open.
    void closeAd();
    const std::optional<OpenAd>& openAd() const { return open_; }

    void setBannerPosition(BannerPosition position) { bannerPosition_ = position; }
    BannerPosition bannerPosition() const { return bannerPosition_; }
    // Shows the banner of a ready placement; an unready one is logged and not shown.
    void showBanner(const std::string& placement);
    // The banner stays loaded.
    void hideBanner();
    bool bannerShown() const { return banner_.has_value(); }
    const std::optional<std::string>& bannerPlacement() const { return banner_; }

    // Forces every report from now on (ForcedAdResult::None plays them out).
    void force(ForcedAdResult result) { forced_ = result; }
    ForcedAdResult forced() const { return forced_; }
    // Headless runs have nobody to press the close button: the video closes
    // itself when its countdown ends.
    bool closesItself = false;

    // Moves the service on by `realSeconds` and delivers the reports that are
    // due, in the order they arose. The engine calls it once per frame,
    // after the frame's behaviours have run.
    void advance(double realSeconds);

  private:
    struct Report {
        enum class Kind { Ready, Error, Start, Finish } kind;
        std::string placement;
        std::string message;
        ShowResult result = ShowResult::Failed;
    };

    // A placement's load: when it is due, in real seconds since the first initialise.
    struct Placement {
        double readyAt = 0.0;
        bool loaded = false;
    };

    Placement& placement(const std::string& name);
    void fail(const std::string& placement, const std::string& message);
    void finish(ShowResult result);
    void deliver(const Report& report);

    bool initialized_ = false;
    // Real seconds since the service was made.
    double now_ = 0.0;
    double initializedAt_ = 0.0;
    ForcedAdResult forced_ = ForcedAdResult::None;
    std::map<std::string, Placement, std::less<>> placements_;
    std::vector<AdListener*> listeners_;
    std::deque<Report> reports_;
    std::optional<OpenAd> open_;
    std::optional<std::string> banner_;
    BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
};

}  // namespace platform
