// Menus from the keyboard and a gamepad. Once a frame, after the pointers have
// reached the canvas, the top-most shown FocusScope (in the canvas' draw
// order: what is seen on top) takes the navigation keys:
//   - the arrows (a pad's d-pad) move its focus to the nearest shown widget in
//     that direction, by the widgets' rectangles, scrolling a widget in a
//     scrolling container into view; on a focused slider left and right move
//     the slider instead, by a twentieth of its range; a focused container
//     (one with nothing to focus inside, a page of text) scrolls by a wheel
//     notch, and the focus moves on only once it is at that end;
//   - the scope's press keys click a focused button or start typing into a
//     focused text field (not in the panel's first moment, see below);
//   - Escape (a pad's B) clicks the scope's back button.
// A key the scope acts on is taken, so the game behind a menu never sees it;
// with no scope shown every key passes to the game (arrows steer, A is a
// move). The focus ring shows once a key is pressed and hides when a pointer
// goes down, so a player with a mouse or a finger never sees it; the first key
// after a pointer only shows where the focus is. While a text field takes
// typing, the keys are the field's, the Return that ends the edit included.
#pragma once

#include <span>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/PointerEvent.h"

namespace platform {

class KeyPresses;
class KeyboardFocus;
class Scene;

class FocusNavigator {
  public:
    static constexpr std::string_view kUpKeys[] = {"Up", "Pad 1 Dpup"};
    static constexpr std::string_view kDownKeys[] = {"Down", "Pad 1 Dpdown"};
    static constexpr std::string_view kLeftKeys[] = {"Left", "Pad 1 Dpleft"};
    static constexpr std::string_view kRightKeys[] = {"Right", "Pad 1 Dpright"};
    static constexpr std::string_view kBackKeys[] = {"Escape", "Pad 1 B"};
    // Presses of left or right that take a slider from one end to the other:
    // fine enough for a volume, few enough to cross in a moment.
    static constexpr int kSliderSteps = 20;
    // Real seconds after a panel opens during which its press keys are taken
    // but press nothing: a player still hammering the move key (A, Space) as
    // the plane goes down must not restart the run unseen.
    static constexpr double kOpenGuardSeconds = 0.4;

    void route(Scene& scene, KeyPresses& keys, std::span<const PointerEvent> pointers,
               KeyboardFocus& typing);

  private:
    // The player works the menus with keys now (the ring is shown).
    bool usingKeys_ = false;
    bool wasTyping_ = false;
    // The top-most panel of the last frame, and when it became so.
    Ref<FocusScope> lastTop_;
    double openedAt_ = 0.0;
};

}  // namespace platform
