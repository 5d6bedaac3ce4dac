// The power button for keys and pads: Space (or the pad's A button) does the
// plane's special move, so a player who steers with the keys or a pad never
// has to reach for the mouse. Like the button, it leaves the energy test to
// the move itself.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "player/Playercontroller.h"

namespace player {

class PowerKey : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(PowerKey)

    std::string key = "Space";
    std::string padKey = "Pad 1 A";
    platform::Ref<Playercontroller> player;

    void update() override;
};

}  // namespace player
