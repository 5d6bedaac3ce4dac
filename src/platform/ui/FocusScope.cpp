/*
 * Works out whether a scope's ring is to be drawn and describes its focus.
 */
#include "platform/ui/FocusScope.h"

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"

namespace platform {

bool FocusScope::ringShown() const {
    // The stored flag can outlive the widget or the panel's being shown, so both are checked again
    // on each call.
    return ringShown_ && focused_ && gameObject().activeInHierarchy();
}

void FocusScope::describe(Description& out) const {
    const Component* widget = focused();
    out.field("focused", widget ? &widget->gameObject() : nullptr);
    out.field("ringShown", ringShown());
}

}  // namespace platform
