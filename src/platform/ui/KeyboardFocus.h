// Where typing goes: the one focused input field, if any. The window front end
// feeds it from its keyboard events (text input, backspace, return, paste) and
// asks wantsTextInput() each frame to switch the system's text input (and its
// on-screen keyboard) on or off. The canvas tells it about pointer downs, so a
// press anywhere but on the focused field ends that field's edit. The engine
// owns the one focus of its game; widgets reach it through their services.
#pragma once

#include <string_view>

#include "platform/core/Ref.h"

namespace platform {

class Component;
class InputField;

class KeyboardFocus {
  public:
    // The focused field while it can take text (alive, shown, interactable).
    InputField* field() const;
    bool wantsTextInput() const { return field() != nullptr; }

    // Focuses `field`, ending the edit of another focused field first.
    void focus(InputField& field);
    // Ends the focused field's edit (its onEndEdit gets the text) and drops focus.
    void endEdit();

    // Keyboard input for the focused field; ignored without one.
    void typeText(std::string_view utf8);
    void backspace();
    // Return ends the edit.
    void enter();
    // Types the clipboard's text.
    void paste();

    // Every pointer down, with the component it went to (nullptr: none).
    void pointerDown(const Component* target);
    // Once a frame: a focused field that was hidden or made non-interactable
    // ends its edit, so what was typed is not left unconfirmed.
    void refresh();

  private:
    Ref<InputField> field_;
};

}  // namespace platform
