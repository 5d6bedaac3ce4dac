// The mode picker under the play button: steps through the modes, keeps the
// chosen scene in "gamemodeplayerpref", labels the button with the mode and
// starts it.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace progression {

class GameModeSelect : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(GameModeSelect)

    // Carries the play button's translated label.
    platform::Ref<platform::GameObject> playbuttontext;
    int totalgamemodes = 2;

    void update() override;
    void clickleft();
    void clickright();
    void play();
};

}  // namespace progression
