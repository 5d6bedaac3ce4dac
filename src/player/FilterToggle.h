// The engine demo's music filter, muffled and opened as slow motion does it:
// the F key or toggle() switches it, and the caption says which way it is.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/Text.h"

namespace player {

class FilterToggle : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(FilterToggle)

    platform::Ref<platform::AudioLowPassFilter> filter;
    platform::Ref<platform::Text> caption;
    bool muffled = false;
    // The filter's cutoff in hertz, muffled and open.
    float muffledcutoff = 0.0f;
    float opencutoff = 0.0f;

    void update() override;
    void toggle() { muffled = !muffled; }

    void describe(platform::Description& out) const override;
};

}  // namespace player
