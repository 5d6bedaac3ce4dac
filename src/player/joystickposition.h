// Finds the side of the screen the player steers from: the first touch of a
// scene records "right" or "left" in "automaticcontrol", and the power button
// goes to the other thumb.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/RectTransform.h"

namespace player {

class joystickposition : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(joystickposition)

    // Anchored x beyond this (canvas units, the joystick area anchored at its
    // lower-left corner) is the right half of the screen.
    static constexpr float kMiddle = 400.0f;

    platform::Ref<platform::RectTransform> joystick;
    bool sidedetected = false;

    void update() override;
    void describe(platform::Description& out) const override;
};

}  // namespace player
