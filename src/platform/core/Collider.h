// The side of a contact shape that the object model knows: a component that
// touches others and can be switched off. The physics folder gives it its
// geometry and its body; behaviours see only this in a contact.
#pragma once

#include "platform/core/Component.h"

namespace platform {

class Collider : public Component {
  public:
    // A disabled collider touches nothing; its contacts end at the next
    // physics step, and their exit calls come then.
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
};

}  // namespace platform
