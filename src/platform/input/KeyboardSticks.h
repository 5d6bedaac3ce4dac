// The keyboard as a second source of stick values: arrows or WASD steer
// player 1, IJKL player 2. Opposite keys cancel; diagonals have length 1.
#pragma once

#include <SDL.h>

#include <span>

#include "platform/core/Math.h"

namespace platform {

class KeyboardSticks {
  public:
    // `keys` is the keyboard state indexed by scancode (SDL_GetKeyboardState);
    // scancodes past its end read as released. (0, 0) for a player that is
    // not 1 or 2.
    static Vec2 read(int player, std::span<const Uint8> keys);
};

}  // namespace platform
