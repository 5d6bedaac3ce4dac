/*
 * Offers one video placement for two rewards. ShowRewardedVideo() notes which reward was asked
 * for, and onAdsDidFinish() reads that note when the service reports back. Both payouts check the
 * run's used mark before acting and hide the buttons afterwards, while update() hides them
 * whenever it finds the mark set.
 */
#include "progression/RewardedAdsButton.h"

#include "platform/ads/AdService.h"
#include "platform/core/Description.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "progression/AdSettings.h"
#include "progression/GameOverBanner.h"
#include "progression/RewardedRun.h"

namespace progression {

using platform::Log;

RewardedAdsButton::RewardedAdsButton() : gameId(ads::kGameId), myPlacementId(ads::kRewardedVideo) {}

// Looked up at each call rather than cached. Null when Player is unset or has no RewardedRun, so
// each caller checks.
RewardedRun* RewardedAdsButton::run() const {
    return Player ? Player->getComponent<RewardedRun>() : nullptr;
}

void RewardedAdsButton::start() {
    auto& service = services().get<platform::AdService>();
    myButton = gameObject().getComponent<platform::Button>();
    doubleCoinsBtn =
        doubleCoinsButton ? doubleCoinsButton->getComponent<platform::Button>() : nullptr;
    // Covers a video that loaded before this object listens; onAdsReady() handles the later ones.
    setInteractable(service.isReady(myPlacementId));
    platform::show(continueButton, true);
    platform::show(doubleCoinsButton, true);
    // Added before initialize(), so a report raised while the service starts up is not missed.
    service.addListener(*this);
    // The continue always asks for test ads, whatever the scene's setting.
    service.initialize(gameId, true);
}

void RewardedAdsButton::update() {
    const RewardedRun* player = run();
    if (player && player->rewardUsed()) hideButtons();
}

void RewardedAdsButton::hideButtons() {
    platform::show(continueButton, false);
    platform::show(doubleCoinsButton, false);
}

void RewardedAdsButton::onDetach() {
    services().get<platform::AdService>().removeListener(*this);
}

void RewardedAdsButton::setInteractable(bool ready) {
    if (myButton) myButton->interactable = ready;
    if (doubleCoinsBtn) doubleCoinsBtn->interactable = ready;
}

void RewardedAdsButton::ShowRewardedVideo(bool IsDoubleCoins) {
    // Must be set before show(): the finish report carries no hint of which button was pressed.
    isDoubleCoins = IsDoubleCoins;
    services().get<platform::AdService>().show(myPlacementId);
}

void RewardedAdsButton::onAdsReady(const std::string& placement) {
    // Both buttons follow the load: a video that loads after the screen was
    // made must be able to pay double too.
    if (placement == myPlacementId) setInteractable(true);
}

void RewardedAdsButton::onAdsDidFinish(const std::string&, platform::ShowResult result) {
    switch (result) {
        case platform::ShowResult::Failed:
            Log::warning("The ad did not finish due to an error.");
            return;
        case platform::ShowResult::Skipped:
            Log::info("user has skipped the ad");
            return;
        case platform::ShowResult::Finished:
            Log::info("reward the palyer");
            if (isDoubleCoins) {
                DoubleCoins();
            } else {
                ContinueGameFunction();
            }
            return;
    }
}

void RewardedAdsButton::DoubleCoins() {
    RewardedRun* player = run();
    if (!player) {
        Log::warning("RewardedAdsButton: no player to pay double coins to");
        return;
    }
    // A second finish report in the same run stops here, so the coins are not paid twice.
    if (player->rewardUsed()) return;
    Log::info("double coins");
    // Pays the score once more: a run score of 120 launches another 120 coins.
    player->payCoins(player->runScore());
    // The banner is optional; without it the coins are still paid and the reward is still marked
    // used.
    if (GameOverBanner) {
        if (auto* banner = GameOverBanner->getComponent<progression::GameOverBanner>()) {
            banner->showAd();
        }
    }
    player->markRewardUsed();
    hideButtons();
}

void RewardedAdsButton::ContinueGameFunction() {
    RewardedRun* player = run();
    if (!player) {
        Log::warning("RewardedAdsButton: no player to continue");
        return;
    }
    if (player->rewardUsed()) return;
    Log::info("continue game");
    Log::info(std::string("is double coins: ") + (isDoubleCoins ? "True" : "False"));
    // continueRun() marks the reward used itself, so there is no markRewardUsed() here as there is
    // in DoubleCoins().
    player->continueRun();
    // At once: the screen hides with the continue, and must not bring the
    // buttons back for a frame at the next game over.
    hideButtons();
}

void RewardedAdsButton::describe(platform::Description& out) const {
    out.field("myPlacementId", myPlacementId);
    out.field("isDoubleCoins", isDoubleCoins);
}

}  // namespace progression
