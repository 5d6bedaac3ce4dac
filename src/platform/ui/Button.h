// A button's logic: listeners run when it is clicked while interactable.
// (Its look and its pointer handling live with the canvas.)
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform {

class Button : public Component {
  public:
    SKYLULL_COMPONENT(Button)

    bool interactable = true;
    Event<> onClick;

    // Clicks it as a finger would; does nothing unless shown and interactable.
    // Returns whether the click happened.
    bool click();

    void describe(Description& out) const override;
};

}  // namespace platform
