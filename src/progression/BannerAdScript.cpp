/*
 * Polls the open panel's name every frame: a banner page starts a sequence that waits for the ad
 * and shows it, a banner-free page cancels that wait and hides the banner. Pages in neither list
 * leave the banner as it is. Without a panel function, update does nothing.
 */
#include "progression/BannerAdScript.h"

#include <string_view>

#include "platform/core/Services.h"
#include "progression/AdSettings.h"

namespace progression {

namespace {

// The pages whose bottom edge is free for the banner.
constexpr std::string_view kBannerPages[] = {"gift", "settings", "credits"};
constexpr std::string_view kBannerFreePages[] = {"menu", "shop"};

template <std::size_t N>
bool among(const std::string& name, const std::string_view (&names)[N]) {
    for (std::string_view candidate : names) {
        if (candidate == name) return true;
    }
    return false;
}

}  // namespace

BannerAdScript::BannerAdScript()
    : gameId(ads::kGameId), placementId(ads::kMenuBanner), testMode(ads::kTestModeDefault) {}

platform::AdService& BannerAdScript::service() const {
    return services().get<platform::AdService>();
}

void BannerAdScript::start() {
    service().initialize(gameId, testMode);
    service().setBannerPosition(platform::BannerPosition::BottomCenter);
}

void BannerAdScript::update() {
    if (!panel) return;
    const std::string open = panel();
    if (among(open, kBannerPages)) {
        if (!waiting_) startSequence(showWhenReady());
    } else if (among(open, kBannerFreePages)) {
        stopAllSequences();
        // A stopped sequence can't reach its own reset of the flag, so it is cleared here; left
        // true, it would keep later banner pages from asking.
        waiting_ = false;
        service().hideBanner();
    }
}

platform::Sequence BannerAdScript::showWhenReady() {
    waiting_ = true;
    while (!service().isReady(placementId)) co_await platform::waitRealSeconds(kRetrySeconds);
    waiting_ = false;
    service().showBanner(placementId);
}

}  // namespace progression
