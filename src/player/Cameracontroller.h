// The game camera: keeps the plane in the centre and muffles the music while
// the game is in slow motion by stepping the low-pass cutoff on its object.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"

namespace player {

class Cameracontroller : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(Cameracontroller)

    // The normal-speed cutoff the music returns to.
    static constexpr float kOpenCutoff = 5000.0f;

    platform::Ref<platform::GameObject> player;
    platform::Ref<platform::AudioSource> audiosource;
    platform::Ref<platform::AudioLowPassFilter> audioLowPassFilter;
    float slomofrequency = 0.0f;
    float transitiontime = 1.0f;

    void start() override;
    void lateUpdate() override;

    // Steps the cutoff down to slomofrequency (or up to kOpenCutoff) within the
    // one call. A zero step (paused, or no slow-motion frequency) changes nothing.
    void bgmenterslomo();
    void bgmexitslomo();

    void describe(platform::Description& out) const override;

  private:
    float step() const;
};

}  // namespace player
