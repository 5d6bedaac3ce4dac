// The power button for keys and pads: Space (or the pad's A button) does the
// plane's special move, so a player who steers with the keys or a pad never
// has to reach for the mouse. Like the button, it leaves the energy test to
// the move itself.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/input/Input.h"
#include "player/Playercontroller.h"

namespace player {

class PowerKey : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(PowerKey)

    std::string key = "Space";
    std::string padKey = "Pad 1 A";
    platform::Ref<Playercontroller> player;

    void update() override;

    // What to call the move's key for a player on `device`: the key's own
    // name, or the pad's button without its pad ("A"); empty for a pointer,
    // which has the power button instead.
    std::string hintFor(platform::InputDevice device) const;
};

}  // namespace player
