// The menu's banner: asked for while the gift, settings or credits page is
// open, hidden on the main menu and in the shop, whose buttons fill the
// screen's bottom edge.
#pragma once

#include <functional>
#include <string>

#include "platform/ads/AdService.h"
#include "platform/core/Behaviour.h"

namespace progression {

class BannerAdScript : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(BannerAdScript)

    // Real seconds between checks while the banner has not loaded.
    static constexpr double kRetrySeconds = 0.5;

    std::string gameId;
    std::string placementId;
    bool testMode = true;
    // The name of the open panel ("menu", "shop", "gift" ...), the menus'
    // `currentPanel`. Filled by the scene, since the record lives in a folder
    // above this one.
    std::function<std::string()> panel;

    BannerAdScript();

    void start() override;
    void update() override;

  private:
    platform::Sequence showWhenReady();
    platform::AdService& service() const;

    // At most one request waits at a time; the frames that ask meanwhile
    // join it.
    bool waiting_ = false;
};

}  // namespace progression
