/*
 * Simulates loading, showing and closing ads against a clock that only advance() moves. Calls such
 * as show() and closeAd() change the state at once but merely queue their reports, so no listener
 * is called from inside them. advance() runs the countdown first, then the loads, and delivers
 * last, so a video that closes itself is reported in the same call. A forced result bends this
 * path at several points: readiness, opening and the final report.
 */
#include "platform/ads/AdService.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

namespace {

// Frame times add up with rounding: 90 frames of 1/60 s reach 1.5 s a hair
// short, and must still count as 1.5 s.
constexpr double kSlack = 1e-6;

}  // namespace

std::optional<ForcedAdResult> forcedAdResultNamed(std::string_view name) {
    struct Entry {
        std::string_view name;
        ForcedAdResult result;
    };
    static constexpr Entry kNames[] = {{"finish", ForcedAdResult::Finish},
                                       {"skip", ForcedAdResult::Skip},
                                       {"fail", ForcedAdResult::Fail},
                                       {"unready", ForcedAdResult::Unready}};
    for (const Entry& entry : kNames) {
        if (entry.name == name) return entry.result;
    }
    return std::nullopt;
}

void AdService::initialize(const std::string& gameId, bool testMode) {
    if (initialized_) return;
    initialized_ = true;
    initializedAt_ = now_;
    // Placements named before this call had their load counted from zero, so they are moved to the
    // real start: initialised at 4.0 s, they are due at 5.5 s.
    for (auto& [name, load] : placements_) load.readyAt = initializedAt_ + kLoadSeconds;
    Log::info("Ads: initialised for game " + gameId + (testMode ? " in test mode" : ""));
}

void AdService::addListener(AdListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) {
        listeners_.push_back(&listener);
    }
}

void AdService::removeListener(AdListener& listener) {
    std::erase(listeners_, &listener);
}

AdService::Placement& AdService::placement(const std::string& name) {
    auto found = placements_.find(name);
    if (found == placements_.end()) {
        // Loads counted from the first initialise: a placement named late is
        // as far along as one named at once.
        found = placements_.emplace(name, Placement{initializedAt_ + kLoadSeconds, false}).first;
        // A placement first named after its load was due starts out loaded, and advance() then
        // queues no ready report for it.
        found->second.loaded = initialized_ && now_ + kSlack >= found->second.readyAt;
    }
    return found->second;
}

bool AdService::isReady(const std::string& name) {
    Placement& load = placement(name);
    return initialized_ && forced_ != ForcedAdResult::Unready && load.loaded;
}

void AdService::show(const std::string& name) {
    if (open_) {
        fail(name, "another video is still open");
        return;
    }
    if (!isReady(name)) {
        fail(name, "placement " + name + " is not ready");
        return;
    }
    Placement& load = placement(name);
    load.loaded = false;
    // The load is used up before the forced failure is tested, so a failed show also has to load
    // again. For a video that opens, finish() moves this time on: shown at 10 s and closed at 15
    // s, it is due at 16.5 s, not 11.5 s.
    load.readyAt = now_ + kLoadSeconds;
    if (forced_ == ForcedAdResult::Fail) {
        fail(name, "the video of " + name + " could not be played");
        return;
    }
    open_ = OpenAd{name, kCountdownSeconds};
    reports_.push_back({Report::Kind::Start, name, {}, ShowResult::Failed});
}

// Queues an error and then a failed finish, so a listener that waits only for the end of a show
// still hears one.
void AdService::fail(const std::string& name, const std::string& message) {
    Log::warning("Ads: " + message);
    reports_.push_back({Report::Kind::Error, name, message, ShowResult::Failed});
    reports_.push_back({Report::Kind::Finish, name, {}, ShowResult::Failed});
}

void AdService::closeAd() {
    if (!open_) return;
    finish(open_->secondsLeft > 0.0 ? ShowResult::Skipped : ShowResult::Finished);
}

void AdService::finish(ShowResult played) {
    ShowResult result = played;
    if (forced_ == ForcedAdResult::Finish) result = ShowResult::Finished;
    if (forced_ == ForcedAdResult::Skip) result = ShowResult::Skipped;
    reports_.push_back({Report::Kind::Finish, open_->placement, {}, result});
    // The next load counts from the close, so a video is never ready while
    // the last one is still on screen.
    placement(open_->placement).readyAt = now_ + kLoadSeconds;
    // Cleared last, because the lines above still read the placement's name from it.
    open_.reset();
}

void AdService::showBanner(const std::string& name) {
    if (!isReady(name)) {
        Log::warning("Ads: banner " + name + " is not ready");
        return;
    }
    // Unlike show(), this leaves the load in place, so the placement stays ready.
    banner_ = name;
}

void AdService::hideBanner() {
    banner_.reset();
}

void AdService::advance(double realSeconds) {
    now_ += realSeconds;
    if (open_) {
        open_->secondsLeft = std::max(0.0, open_->secondsLeft - realSeconds);
        // Rounding can leave a tiny remainder after five seconds of frames; it is snapped to 0
        // because closeAd() reports skipped for anything above 0.
        if (open_->secondsLeft < kSlack) open_->secondsLeft = 0.0;
        if (open_->secondsLeft == 0.0 && closesItself) closeAd();
    }
    if (initialized_ && forced_ != ForcedAdResult::Unready) {
        for (auto& [name, load] : placements_) {
            if (load.loaded || (open_ && open_->placement == name)) continue;
            if (now_ + kSlack < load.readyAt) continue;
            load.loaded = true;
            reports_.push_back({Report::Kind::Ready, name, {}, ShowResult::Failed});
        }
    }
    while (!reports_.empty()) {
        // Taken off the queue before delivery, since a listener may call show() and append to it.
        // Reports added that way go out in this same loop.
        const Report report = std::move(reports_.front());
        reports_.pop_front();
        deliver(report);
    }
}

void AdService::deliver(const Report& report) {
    // A listener may remove itself, or another, while hearing a report.
    const std::vector<AdListener*> listeners = listeners_;
    for (AdListener* listener : listeners) {
        // The copy keeps the iteration valid, and this check skips a listener removed since it was
        // taken. One added meanwhile hears the next report first.
        if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) {
            continue;
        }
        switch (report.kind) {
            case Report::Kind::Ready:
                listener->onAdsReady(report.placement);
                break;
            case Report::Kind::Error:
                listener->onAdsDidError(report.message);
                break;
            case Report::Kind::Start:
                listener->onAdsDidStart(report.placement);
                break;
            case Report::Kind::Finish:
                listener->onAdsDidFinish(report.placement, report.result);
                break;
        }
    }
}

}  // namespace platform
