// The settings menu's control-side button: cycles the power button's side
// through automatic, left and right, stores it, and labels itself in the
// player's language.
#pragma once

#include "platform/core/Behaviour.h"

namespace player {

class controlsetting : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(controlsetting)

    // 1 automatic, 2 left, 3 right; 0 until a known value has been read.
    int mode = 0;
    platform::Ref<platform::GameObject> buttontext;

    void start() override;
    void update() override;
    void Changecontrol();
    void describe(platform::Description& out) const override;
};

}  // namespace player
