// The joystick whose background appears where the finger lands. Its own
// rectangle is the touch area (for example the lower half of the screen);
// the background, a child of that area, jumps to each touch point. While no
// finger is down the background is hidden, shown, or left as the scene built
// it, as `backgroundAtRest` says: a one-player screen keeps the sky clear,
// two players sharing a screen want to see where their sticks are.
#pragma once

#include "platform/input/Joystick.h"

namespace platform {

class FloatingJoystick : public Joystick {
  public:
    SKYLULL_COMPONENT(FloatingJoystick)

    enum class BackgroundAtRest { AsBuilt, Hidden, Shown };

    // Applied on start(), after each lift and on continueGameJoystickReset().
    BackgroundAtRest backgroundAtRest = BackgroundAtRest::AsBuilt;

    // joystickScriptRestart(), then the background's resting visibility; used
    // when a finished game is continued, so it starts with a centred stick.
    void continueGameJoystickReset();

    void start() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event, bool inside) override;

  private:
    void applyRestingVisibility();
    // Puts the background's pivot on `point` (canvas units).
    void moveBackgroundTo(Vec2 point);
};

}  // namespace platform
