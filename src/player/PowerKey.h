// The power button for the keyboard: Space does the plane's special move, so
// a player who steers with the keys never has to reach for the mouse. Like
// the button, it leaves the energy test to the move itself.
#pragma once

#include "platform/core/Behaviour.h"
#include "player/Playercontroller.h"

namespace player {

class PowerKey : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(PowerKey)

    static constexpr const char* kKey = "Space";
    platform::Ref<Playercontroller> player;

    void update() override;
};

}  // namespace player
