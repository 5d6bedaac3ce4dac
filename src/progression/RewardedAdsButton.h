// The rewarded video of the game-over screen, on the continue button's
// object: watched to the end it either continues the run or pays the run's
// coins a second time, once per run. Both buttons can be pressed exactly
// while the video is ready, and both go once the run's reward is used.
#pragma once

#include <string>

#include "platform/ads/AdListener.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "progression/RewardedRun.h"

namespace progression {

class RewardedAdsButton : public platform::Behaviour, public platform::AdListener {
  public:
    SKYLULL_COMPONENT(RewardedAdsButton)

    std::string gameId;
    std::string myPlacementId;
    // Found on start(): the button of this object and of doubleCoinsButton.
    platform::Ref<platform::Button> myButton;
    platform::Ref<platform::Button> doubleCoinsBtn;
    platform::Ref<platform::GameObject> continueButton;
    platform::Ref<platform::GameObject> doubleCoinsButton;
    // Which reward the video being shown pays: true doubles the coins.
    bool isDoubleCoins = false;
    // Carries the run's progression::RewardedRun.
    platform::Ref<platform::GameObject> Player;
    // Carries the progression::GameOverBanner.
    platform::Ref<platform::GameObject> GameOverBanner;

    RewardedAdsButton();

    void start() override;
    void update() override;

    void ShowRewardedVideo(bool IsDoubleCoins);
    void DoubleCoins();
    void ContinueGameFunction();

    void onAdsReady(const std::string& placement) override;
    void onAdsDidError(const std::string&) override {}
    void onAdsDidStart(const std::string&) override {}
    void onAdsDidFinish(const std::string& placement, platform::ShowResult result) override;

    void describe(platform::Description& out) const override;

  protected:
    // Registered with the service until the object goes, with its scene or
    // alone, so a report never reaches a reward whose screen is gone.
    void onDetach() override;

  private:
    RewardedRun* run() const;
    void setInteractable(bool ready);
    void hideButtons();
};

}  // namespace progression
