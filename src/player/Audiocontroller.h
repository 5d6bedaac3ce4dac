// Applies the player's music or sound-effect volume to one sound source.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"

namespace player {

class Audiocontroller : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(Audiocontroller)

    platform::Ref<platform::AudioSource> audioSource;
    bool isbgm = false;
    float defaultVolume = 1.0f;

    void update() override;
    void describe(platform::Description& out) const override;
};

}  // namespace player
