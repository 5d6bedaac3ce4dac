// Pause for the scenes that do not pause through the player's plane: a
// requested pause stops the clock and shows the pause panel, a resume brings
// back the speed the game had when the pause began.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace menus {

class Pausecontroller : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(Pausecontroller)

    bool ispaused = false;
    platform::Ref<platform::GameObject> pausemenu;
    float originaltimescale = 1.0f;
    // A copy of the time scale, taken every frame.
    float timescale = 1.0f;

    void pausegame(bool pause) { ispaused = pause; }
    void update() override;
    void describe(platform::Description& out) const override;

  private:
    void Pause();
    void Resume();
    // The pause state of the last frame; a scene authored paused pauses on
    // its first frame.
    bool wasPaused_ = false;
};

}  // namespace menus
