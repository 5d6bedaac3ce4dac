// The gift chest's waiting period, measured on the device's local clock from
// the last press and kept in "LastAdWatched", so it survives restarts. Each
// frame it shows either the time left or the invitation to watch the ad.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace progression {

class RewardedButtonTimer : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(RewardedButtonTimer)

    platform::Ref<platform::Button> button;
    // Ticks of the local clock at the last press; 0 when never pressed.
    std::uint64_t lastChestOpened = 0;
    // Seconds between gifts.
    float WaitTime = 0.0f;
    platform::Ref<platform::Text> timerText;
    platform::Ref<platform::GameObject> watchad;

    RewardedButtonTimer();

    // Reads "LastAdWatched"; anything but a decimal number counts as never.
    void start() override;
    void update() override;

    // The press: the wait starts again now, watched to the end or not.
    void ButtonClick();
    // More whole seconds than WaitTime have passed since the last press.
    bool IsChestReady() const;
    // The time left as "01h 02m 05s"; "00h 00m 00s" once ready.
    std::string timer() const;

    void describe(platform::Description& out) const override;

  private:
    // Whole seconds since the last press; a clock set back before it wraps
    // to a huge count, so the chest is ready.
    std::uint64_t elapsedSeconds() const;
};

}  // namespace progression
