// Applies the player's music or sound-effect volume to one sound source.
#pragma once

#include <cstdint>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/prefs/PreferenceStore.h"

namespace player {

class Audiocontroller : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(Audiocontroller)

    platform::Ref<platform::AudioSource> audioSource;
    bool isbgm = false;
    float defaultVolume = 1.0f;

    void update() override;
    void describe(platform::Description& out) const override;

  private:
    // The stored volume last read, and what it was read from: it is read
    // again only once the store has changed or the other volume is wanted.
    const platform::PreferenceStore* readFrom_ = nullptr;
    std::uint64_t readAt_ = 0;
    bool readBgm_ = false;
    float storedVolume_ = 0.0f;
};

}  // namespace player
