/*
 * Turns pointer presses into clicks. Presses and releases keep held_, the count that pressed() and
 * stateTint read, and a release inside goes through click(), the same path other code can call
 * directly.
 */
#include "platform/ui/Button.h"

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

bool Button::click() {
    if (!interactable || !gameObject().activeInHierarchy()) return false;
    onClick.invoke();
    return true;
}

Color Button::stateTint() const {
    if (!interactable) return disabledTint;
    if (pressed()) return pressedTint;
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

RectTransform* Button::pointerArea() const {
    return gameObject().getComponent<RectTransform>();
}

bool Button::acceptsPointer() const {
    return interactable && gameObject().activeInHierarchy();
}

void Button::onPointerDown(const PointerEvent&) {
    ++held_;
}

void Button::onPointerUp(const PointerEvent&, bool inside) {
    // Lowered before click(), so listeners see this pointer as lifted already; it stops at zero.
    if (held_ > 0) --held_;
    if (inside) click();
}

void Button::describe(Description& out) const {
    out.field("interactable", interactable);
}

}  // namespace platform
