// Swallows pointers over its rectangle so nothing below it gets them: the
// backdrop of a modal panel (an overlay, a dialog) puts one on itself.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class PointerBlocker : public Component, public PointerTarget {
  public:
    SKYLULL_COMPONENT(PointerBlocker)

    RectTransform* pointerArea() const override {
        return gameObject().getComponent<RectTransform>();
    }
    bool acceptsPointer() const override { return gameObject().activeInHierarchy(); }
};

}  // namespace platform
