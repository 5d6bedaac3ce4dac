/*
 * Hides the banner at the start and leaves showing it to showAd, which waits until the placement
 * is ready. hideAd takes back both the wait and the banner.
 */
#include "progression/GameOverBanner.h"

#include "platform/core/Services.h"
#include "progression/AdSettings.h"

namespace progression {

GameOverBanner::GameOverBanner()
    : gameId(ads::kGameId), placementId(ads::kGameOverBanner), testMode(ads::kTestModeDefault) {}

platform::AdService& GameOverBanner::service() const {
    return services().get<platform::AdService>();
}

void GameOverBanner::start() {
    service().initialize(gameId, testMode);
    service().setBannerPosition(platform::BannerPosition::BottomCenter);
    service().hideBanner();
}

void GameOverBanner::showAd() {
    if (waiting_) return;
    startSequence(showWhenReady());
}

void GameOverBanner::hideAd() {
    stopAllSequences();
    // Cleared by hand because the stopped sequence no longer can; otherwise showAd would return
    // early from then on.
    waiting_ = false;
    service().hideBanner();
}

platform::Sequence GameOverBanner::showWhenReady() {
    waiting_ = true;
    while (!service().isReady(placementId)) co_await platform::waitRealSeconds(kRetrySeconds);
    waiting_ = false;
    service().showBanner(placementId);
}

}  // namespace progression
