/*
 * Pays a fixed gift when the ad service reports a finished video. update() keeps the chest button
 * in step with both the waiting period and the ad load, and the payment goes from onAdsDidFinish()
 * to the Wallet on coinIndicator. The object listens from start() until it is detached.
 */
#include "progression/RewardedAdsScript.h"

#include "platform/ads/AdService.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/ui/Button.h"
#include "progression/AdSettings.h"
#include "progression/RewardedButtonTimer.h"
#include "progression/Wallet.h"

namespace progression {

using platform::Log;

RewardedAdsScript::RewardedAdsScript()
    : gameId(ads::kGameId), myPlacementId(ads::kFreeCoins), testMode(ads::kTestModeDefault) {}

void RewardedAdsScript::start() {
    auto& service = services().get<platform::AdService>();
    // Listening begins before initialize(), so no report from the start-up is lost.
    service.addListener(*this);
    service.initialize(gameId, testMode);
}

void RewardedAdsScript::onDetach() {
    services().get<platform::AdService>().removeListener(*this);
}

void RewardedAdsScript::update() {
    auto* chest = gameObject().getComponent<platform::Button>();
    const auto* timer = gameObject().getComponent<RewardedButtonTimer>();
    if (!chest || !timer) return;
    // Polled every frame, which is why onAdsReady() can stay empty.
    chest->interactable =
        timer->IsChestReady() && services().get<platform::AdService>().isReady(myPlacementId);
}

void RewardedAdsScript::ShowRewardedVideo() {
    auto& service = services().get<platform::AdService>();
    // Asked again at the press, because the button's state dates from the last update().
    if (service.isReady(myPlacementId)) {
        service.show(myPlacementId);
    } else {
        Log::info("Rewarded video is not ready at the moment! Please try again later!");
    }
}

void RewardedAdsScript::onAdsDidFinish(const std::string&, platform::ShowResult result) {
    switch (result) {
        case platform::ShowResult::Finished: {
            auto* wallet = coinIndicator ? coinIndicator->getComponent<Wallet>() : nullptr;
            // Without a wallet the gift is dropped with a warning; it is not kept for a later
            // payment.
            if (!wallet) {
                Log::warning("RewardedAdsScript: no money read-out; the gift is not paid");
                return;
            }
            wallet->addMoney(kReward);
            return;
        }
        case platform::ShowResult::Failed:
            Log::warning("The ad did not finish due to an error.");
            return;
        case platform::ShowResult::Skipped:
            return;
    }
}

}  // namespace progression
