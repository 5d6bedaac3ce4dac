// A button: listeners run when it is clicked while shown and interactable. A
// finger or the mouse clicks it by pressing on it and lifting inside it; while
// held, and while not interactable, the image on the same object is tinted.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/render/Color.h"
#include "platform/ui/PointerTarget.h"

namespace platform {

class Button : public Component, public PointerTarget {
  public:
    SKYLULL_COMPONENT(Button)

    bool interactable = true;
    Event<> onClick;
    // Multiplied into the colour of the button's image while it is held, and
    // while it is not interactable.
    Color pressedTint{0.75f, 0.75f, 0.75f, 1.0f};
    Color disabledTint{0.75f, 0.75f, 0.75f, 0.5f};

    // Clicks it as a finger would; does nothing unless shown and interactable.
    // Returns whether the click happened.
    bool click();

    // A pointer pressed on it has not lifted yet.
    bool pressed() const { return held_ > 0; }
    // The tint for its look now: disabled, pressed or none (white).
    Color stateTint() const;

    RectTransform* pointerArea() const override;
    bool acceptsPointer() const override;
    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&, bool inside) override;
    bool drags() const override { return false; }

    void describe(Description& out) const override;

  private:
    int held_ = 0;  // pointers pressed on it (two fingers may press one button)
};

}  // namespace platform
