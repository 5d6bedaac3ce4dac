// This frame's input as the game sees it: each player's stick value and the
// pointer, wheel and key events of the frame (less the keys a menu took). Front ends (the window,
// the headless script) fill it during the input phase; it is cleared at the end of the frame.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/KeyPresses.h"
#include "platform/ui/PointerEvent.h"

namespace platform {

// A turn of the mouse wheel: where the mouse was (canvas units) and how far
// it turned, in notches on each axis.
struct ScrollEvent {
    Vec2 position;
    Vec2 delta;
};

class Input : public KeyPresses {
  public:
    static constexpr int kPlayers = 2;

    // A stick held by something other than a finger on the screen (a script,
    // the keyboard, a gamepad) for player 1 or 2; (0, 0) is a released stick.
    void setHeldStick(int player, Vec2 value);
    Vec2 heldStick(int player) const;

    void pushPointer(const PointerEvent& event) { pointers_.push_back(event); }
    const std::vector<PointerEvent>& pointerEvents() const { return pointers_; }

    void pushScroll(const ScrollEvent& event) { scrolls_.push_back(event); }
    const std::vector<ScrollEvent>& scrollEvents() const { return scrolls_; }

    void pressKey(std::string_view name) { keys_.emplace_back(name); }
    bool keyPressed(std::string_view name) const override;
    // A menu that acts on a key takes it, so the game does not act on it too.
    bool takeKey(std::string_view name) override;

    void endFrame();

  private:
    static int index(int player);
    std::array<Vec2, kPlayers> held_{};
    std::vector<PointerEvent> pointers_;
    std::vector<ScrollEvent> scrolls_;
    std::vector<std::string> keys_;
};

}  // namespace platform
