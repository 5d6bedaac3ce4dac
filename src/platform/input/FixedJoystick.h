// The joystick that stays where the scene put it: the plain joystick under
// its own name, so scenes and state dumps can tell the two kinds apart.
#pragma once

#include "platform/input/Joystick.h"

namespace platform {

class FixedJoystick : public Joystick {
  public:
    SKYLULL_COMPONENT(FixedJoystick)
};

}  // namespace platform
