// The gift chest's video, on the chest button's object beside its
// RewardedButtonTimer: 500 coins for a video watched to the end, offered
// once per waiting period. The button can be pressed exactly while the
// chest is ready and the video has loaded.
#pragma once

#include <string>

#include "platform/ads/AdListener.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace progression {

class RewardedAdsScript : public platform::Behaviour, public platform::AdListener {
  public:
    SKYLULL_COMPONENT(RewardedAdsScript)

    // The coins a watched video pays.
    static constexpr int kReward = 500;

    std::string gameId;
    std::string myPlacementId;
    bool testMode = true;
    // Carries the money read-out (its progression::Wallet).
    platform::Ref<platform::GameObject> coinIndicator;

    RewardedAdsScript();

    void start() override;
    void update() override;

    void ShowRewardedVideo();

    void onAdsReady(const std::string&) override {}
    void onAdsDidError(const std::string&) override {}
    void onAdsDidStart(const std::string&) override {}
    void onAdsDidFinish(const std::string& placement, platform::ShowResult result) override;

  protected:
    // Registered with the service until the object goes, with its scene or
    // alone, so a report never reaches a chest whose menu is gone.
    void onDetach() override;
};

}  // namespace progression
