// Shared slow motion for two players on one screen: a player who lets go
// slows the game for both while their quota lasts, the quota drains while
// they take it and refills while they steer, and each power button shows
// while its player has let go. A pause does not stop this clock: the game
// runs on for the player who did not pause.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/input/Joystick.h"

namespace player {

class Playercontroller;

class TimeController : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(TimeController)

    platform::Ref<platform::GameObject> player1;
    platform::Ref<platform::GameObject> player2;
    platform::Ref<platform::Joystick> player1Joystick;
    platform::Ref<platform::Joystick> player2Joystick;
    platform::Ref<platform::GameObject> player1SpecialButton;
    platform::Ref<platform::GameObject> player2SpecialButton;

    void start() override;
    // After both players' own routines, so the time scale and the buttons it
    // sets are the frame's last word.
    void lateUpdate() override;

  private:
    Playercontroller* pilot(const platform::Ref<platform::GameObject>& plane) const;
};

}  // namespace player
