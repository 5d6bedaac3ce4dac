// The window's input devices in one place for the front end's event loop:
// feed it every SDL event, then once per frame let it write the frame into
// Input: the pointer events in canvas units, the pad buttons pressed (as
// keys named "Pad 1 A" and so on) and each player's held stick (the gamepad's
// when it is off centre, else the keyboard's).
#pragma once

#include <SDL.h>

#include <span>
#include <string>
#include <vector>

#include "platform/input/Gamepads.h"
#include "platform/input/Input.h"
#include "platform/input/PointerMapping.h"

namespace platform {

class InputDevices {
  public:
    // Starts the gamepads (a machine without them still gets mouse, touch and keys).
    void start() { gamepads_.start(); }

    // As PointerMapping::setWindowSize; call it before the frame's events.
    void setWindowSize(Vec2 windowSize, Vec2 drawableSize) {
        pointers_.setWindowSize(windowSize, drawableSize);
    }
    void handle(const SDL_Event& event);
    // Pushes the pointer events since the last call and sets both held
    // sticks. `keyboard` is the keyboard state by scancode (SDL_GetKeyboardState).
    void writeFrame(Input& input, std::span<const Uint8> keyboard);

    const Gamepads& gamepads() const { return gamepads_; }

  private:
    PointerMapping pointers_;
    Gamepads gamepads_;
    std::vector<PointerEvent> pending_;
    // Pad buttons pressed since the last frame, by their key names.
    std::vector<std::string> pendingKeys_;
};

}  // namespace platform
