// The joystick whose background appears where the finger lands. Its own
// rectangle is the touch area (for example the lower half of the screen);
// the background, a child of that area, jumps to each touch point. Whether
// the background shows while no finger is down depends on the scene: hidden
// in "Arcade" and "Creative", shown in "Local Multiplayer" (both players see
// their sticks), left as the scene built it anywhere else.
#pragma once

#include "platform/input/Joystick.h"

namespace platform {

class FloatingJoystick : public Joystick {
  public:
    SKYLULL_COMPONENT(FloatingJoystick)

    // joystickScriptRestart(), then the scene's background visibility; used
    // when a finished game is continued, so it starts with a centred stick.
    void continueGameJoystickReset();

    void start() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event, bool inside) override;

  private:
    void applySceneVisibility();
    // Puts the background's pivot on `point` (canvas units).
    void moveBackgroundTo(Vec2 point);
};

}  // namespace platform
