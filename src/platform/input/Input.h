// This frame's input as the game sees it: each player's stick value and the
// pointer, wheel and key events of the frame. Front ends (the window, the headless
// script) fill it during the input phase; it is cleared at the end of the frame,
// all but the device the player last played with, which lasts.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/PointerEvent.h"

namespace platform {

// A turn of the mouse wheel: where the mouse was (canvas units) and how far
// it turned, in notches on each axis.
struct ScrollEvent {
    Vec2 position;
    Vec2 delta;
};

// What a player plays with: a pointer (a finger or the mouse), the keyboard
// or a gamepad.
enum class InputDevice { Pointer, Keys, Pad };

class Input {
  public:
    static constexpr int kPlayers = 2;
    // How the names of a gamepad's buttons begin ("Pad 1 A").
    static constexpr std::string_view kPadKeyPrefix = "Pad ";

    // A stick held by something other than a finger on the screen (a script,
    // the keyboard, a gamepad) for player 1 or 2; (0, 0) is a released stick.
    // An off-centre stick makes `from` the last device used.
    void setHeldStick(int player, Vec2 value, InputDevice from = InputDevice::Keys);
    Vec2 heldStick(int player) const;

    // A press (not a move or a lift) makes the pointer the last device used.
    void pushPointer(const PointerEvent& event);
    const std::vector<PointerEvent>& pointerEvents() const { return pointers_; }

    void pushScroll(const ScrollEvent& event) { scrolls_.push_back(event); }
    const std::vector<ScrollEvent>& scrollEvents() const { return scrolls_; }

    // A key named "Pad ..." (a gamepad's button) makes the pad the last
    // device used, any other key the keyboard.
    void pressKey(std::string_view name);
    bool keyPressed(std::string_view name) const;

    // The device of the latest press or off-centre stick; the pointer until
    // anything else is used.
    InputDevice lastDevice() const { return lastDevice_; }

    void endFrame();

  private:
    static int index(int player);
    std::array<Vec2, kPlayers> held_{};
    std::vector<PointerEvent> pointers_;
    std::vector<ScrollEvent> scrolls_;
    std::vector<std::string> keys_;
    InputDevice lastDevice_ = InputDevice::Pointer;
};

}  // namespace platform
