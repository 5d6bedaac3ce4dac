/*
 * Tracks the one input field being edited and passes keyboard input to it. Input goes through
 * field(), which hides a field that cannot take text, while ending an edit uses the stored
 * reference, so a hidden field can still report its text. Every change of focus passes through
 * endEdit().
 */
#include "platform/ui/KeyboardFocus.h"

#include "platform/core/GameObject.h"
#include "platform/device/Clipboard.h"
#include "platform/ui/InputField.h"

namespace platform {

InputField* KeyboardFocus::field() const {
    InputField* f = field_.get();
    return f && f->acceptsPointer() ? f : nullptr;
}

void KeyboardFocus::focus(InputField& field) {
    // Clicking the field already being edited must not end its edit and notify listeners midway.
    if (field_.get() == &field) return;
    endEdit();
    field_ = Ref<InputField>(field);
}

void KeyboardFocus::endEdit() {
    InputField* f = field_.get();
    // Dropped first: a listener may focus another field.
    field_.reset();
    if (f) f->endEdit();
}

void KeyboardFocus::typeText(std::string_view utf8) {
    if (InputField* f = field()) f->type(utf8);
}

void KeyboardFocus::backspace() {
    if (InputField* f = field()) f->backspace();
}

void KeyboardFocus::enter() {
    if (field()) endEdit();
}

void KeyboardFocus::paste() {
    if (InputField* f = field()) f->type(clipboardText());
}

void KeyboardFocus::pointerDown(const Component* target) {
    const InputField* f = field_.get();
    // InputField has several bases, so both sides are compared as Component pointers.
    if (f && static_cast<const Component*>(f) != target) endEdit();
}

void KeyboardFocus::refresh() {
    if (field_ && !field()) endEdit();
}

}  // namespace platform
