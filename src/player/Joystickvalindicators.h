// Debug read-out of the stick: "X: " and "Y: " with two decimals.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/input/Joystick.h"
#include "platform/ui/FloatLabel.h"
#include "platform/ui/Text.h"

namespace player {

class Joystickvalindicators : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(Joystickvalindicators)

    platform::Ref<platform::Text> Xval;
    platform::Ref<platform::Text> Yval;
    platform::Ref<platform::Joystick> joystick;

    void update() override;

  private:
    platform::FloatLabel xLabel_{"X: "};
    platform::FloatLabel yLabel_{"Y: "};
};

}  // namespace player
