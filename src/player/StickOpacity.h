// Draws the floating stick as solid as the player set it on the pause menu's
// settings page ("stickopacity", 0.2 to 1), so a stick that hides too much of
// the sky can be made see-through. Without the key the stick keeps the look it
// was built with.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiImage.h"

namespace player {

class StickOpacity : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(StickOpacity)

    // The stick's ring and knob.
    platform::Ref<platform::UiImage> ring;
    platform::Ref<platform::UiImage> knob;

    // The faintest the setting may make the stick: it must stay findable.
    static constexpr float kFaintest = 0.2f;

    void start() override;
    void update() override;

  private:
    float ringAlpha_ = 1.0f;
    float knobAlpha_ = 1.0f;
};

}  // namespace player
