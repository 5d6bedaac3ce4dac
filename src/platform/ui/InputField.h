// A text input field's logic: its text and the end-of-edit event that hands
// the finished text to the game. (Focus, typing and drawing live with the canvas.)
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform {

class InputField : public Component {
  public:
    SKYLULL_COMPONENT(InputField)

    std::string text;
    bool interactable = true;
    Event<const std::string&> onEndEdit;

    // Replaces the text and ends the edit, as typing it and pressing enter
    // would. Does nothing unless shown and interactable.
    bool enterText(std::string_view value);

    void describe(Description& out) const override;
};

}  // namespace platform
