#include "platform/ui/InputField.h"

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"

namespace platform {

bool InputField::enterText(std::string_view value) {
    if (!interactable || !gameObject().activeInHierarchy()) return false;
    text = std::string(value);
    onEndEdit.invoke(text);
    return true;
}

void InputField::describe(Description& out) const {
    out.field("text", text);
}

}  // namespace platform
