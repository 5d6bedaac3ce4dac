// A panel that the keyboard and a gamepad can work. While it is the top-most
// shown scope (see FocusNavigator), one of its shown, interactable buttons,
// sliders and text fields holds the focus, drawn as a ring around it once the
// player uses keys; the arrows move it, a press key presses it and a back key
// clicks `back`. Widgets inside a nested scope belong to that scope. The scope
// remembers its focus while it is hidden, so a player who comes back to a
// panel finds the focus where it was.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"

namespace platform {

class Button;

class FocusScope : public Component {
  public:
    SKYLULL_COMPONENT(FocusScope)

    // Focused when the scope opens with nothing remembered (or the remembered
    // widget is gone); without it, the widget highest on the panel, then the
    // leftmost.
    Ref<Component> first;
    // Clicked by Escape (or the pad's B): the panel's back, close or resume
    // button. Without one the back keys pass to the game.
    Ref<Button> back;
    // The keys that press the focused widget. A panel over a game that goes
    // on for another player leaves out that player's keys.
    std::vector<std::string> pressKeys{"Return", "Keypad Enter", "Space", "Pad 1 A"};
    Color ringColour{1.0f, 1.0f, 1.0f, 1.0f};

    // The widget holding the focus (a Button, Slider or InputField), or
    // nullptr; it may be hidden by now (the navigator checks each frame).
    Component* focused() const { return focused_.get(); }
    // Whether the ring is drawn around focused(): the scope is shown, on top,
    // and the player uses keys.
    bool ringShown() const;

    // For the navigator.
    void setFocus(Component* widget) { focused_ = widget; }
    void showRing(bool shown) { ringShown_ = shown; }

    void describe(Description& out) const override;

  private:
    Ref<Component> focused_;
    bool ringShown_ = false;
};

}  // namespace platform
