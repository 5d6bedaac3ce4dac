// The banner of the "Arcade" game-over screen. The player's game over and a
// doubled payout ask for it; the buttons that leave the screen (continue,
// restart, menu) hide it, so it never stays over play.
#pragma once

#include <string>

#include "platform/ads/AdService.h"
#include "platform/core/Behaviour.h"

namespace progression {

class GameOverBanner : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(GameOverBanner)

    // Real seconds between checks while the banner has not loaded.
    static constexpr double kRetrySeconds = 0.1;

    std::string gameId;
    std::string placementId;
    bool testMode = true;

    GameOverBanner();

    // Made hidden: the service's banner may still be up from another screen.
    void start() override;
    // Shows the banner as soon as it has loaded; a second call while one is
    // waiting changes nothing.
    void showAd();
    void hideAd();

  private:
    platform::Sequence showWhenReady();
    platform::AdService& service() const;

    bool waiting_ = false;
};

}  // namespace progression
