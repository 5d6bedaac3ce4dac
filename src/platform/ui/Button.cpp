#include "platform/ui/Button.h"

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"

namespace platform {

bool Button::click() {
    if (!interactable || !gameObject().activeInHierarchy()) return false;
    onClick.invoke();
    return true;
}

void Button::describe(Description& out) const {
    out.field("interactable", interactable);
}

}  // namespace platform
