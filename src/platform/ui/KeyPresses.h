// The frame's key presses as the menus see them: they ask for a key by name
// ("Up", "Return", "Pad 1 A") and take the ones they act on, so the game's own
// key readers later in the frame do not act on the same press again.
#pragma once

#include <string_view>

namespace platform {

class KeyPresses {
  public:
    virtual ~KeyPresses() = default;

    // `name` was pressed this frame and not taken.
    virtual bool keyPressed(std::string_view name) const = 0;
    // Takes every press of `name` this frame; true when there was one.
    virtual bool takeKey(std::string_view name) = 0;
};

}  // namespace platform
