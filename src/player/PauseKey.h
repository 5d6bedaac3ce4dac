// Escape (or the pad's Start button) pauses the game and resumes it from the
// pause menu, like the pause button and the menu's resume button; it leaves
// other pauses (a tuning panel) and the game-over screen alone.
#pragma once

#include "platform/core/Behaviour.h"
#include "player/Playercontroller.h"

namespace player {

class PauseKey : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(PauseKey)

    static constexpr const char* kKey = "Escape";
    static constexpr const char* kPadKey = "Pad 1 Start";
    platform::Ref<Playercontroller> player;

    void update() override;
};

}  // namespace player
