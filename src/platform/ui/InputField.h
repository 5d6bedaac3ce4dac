// A one-line text input field. A click focuses it (see KeyboardFocus); while
// focused it takes typed and pasted text at its end and backspace, shows a
// blinking caret, and ends the edit (onEndEdit with the text) on enter or when
// a pointer goes down anywhere else. Shows `text`, or `placeholder` while the
// text is empty; a text wider than the field scrolls so its end stays in view.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/render/Color.h"
#include "platform/ui/CanvasGraphic.h"
#include "platform/ui/PointerTarget.h"

namespace platform {

class InputField : public Component, public PointerTarget, public CanvasGraphic {
  public:
    SKYLULL_COMPONENT(InputField)

    std::string text;
    bool interactable = true;
    Event<const std::string&> onEndEdit;

    std::string placeholder;
    // Most characters (not bytes) the text may hold; 0 or less: no limit.
    int characterLimit = 0;
    // Look. Empty fontFamily: the family of `language` ("en" when empty).
    std::string fontFamily;
    std::string language;
    float fontSize = 24.0f;
    Color textColor{0.1f, 0.1f, 0.1f, 1.0f};
    Color placeholderColor{0.5f, 0.5f, 0.5f, 1.0f};
    // Space between the field's edges and its text, in canvas units.
    float textInset = 8.0f;

    // Replaces the text (cut to the limit) and ends the edit, as typing it and
    // pressing enter would. Does nothing unless shown and interactable.
    bool enterText(std::string_view value);

    bool focused() const;
    // Typing into the field, as the keyboard does it through KeyboardFocus.
    // Appends what fits within the limit. Line breaks, tabs and other control
    // characters are dropped (one line has no room for them, and a pasted line
    // often ends in a line break); text that is not valid UTF-8 is refused with
    // a warning.
    void type(std::string_view utf8);
    // Removes the last character (every byte of it).
    void backspace();

    RectTransform* pointerArea() const override;
    bool acceptsPointer() const override;
    void onPointerUp(const PointerEvent&, bool inside) override;
    bool drags() const override { return false; }

    void draw(CanvasPainter& painter) override;
    void describe(Description& out) const override;

  private:
    friend class KeyboardFocus;
    void endEdit();
};

}  // namespace platform
