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
    // A read-out takes one of 201 values (hundredths from -1 to 1); a prime
    // count of slots spreads their bits evenly.
    static constexpr std::size_t kLabelSlots = 211;
    platform::FloatLabel xLabel_{"X: ", kLabelSlots};
    platform::FloatLabel yLabel_{"Y: ", kLabelSlots};
};

}  // namespace player
