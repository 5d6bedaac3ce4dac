/*
 * Holds and draws the text of a one-line field, while KeyboardFocus decides whether the field is
 * being edited. A pointer released inside asks for the focus; typed text then arrives through
 * type() and backspace(), and endEdit() hands the result to the listeners. Drawing asks the same
 * focus whether to show the caret, so the field keeps no focus flag of its own.
 */
#include "platform/ui/InputField.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextDrawing.h"
#include "platform/ui/Utf8.h"

namespace platform {

namespace {

constexpr double kCaretBlinkSeconds = 0.5;
constexpr float kCaretWidth = 2.0f;  // canvas units

// The cast matters where char is signed: the bytes of a multi-byte UTF-8 character would be
// negative there and count as below 0x20.
bool control(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20u || u == 0x7Fu;
}

}  // namespace

bool InputField::enterText(std::string_view value) {
    if (!interactable || !gameObject().activeInHierarchy()) return false;
    text = std::string(
        characterLimit > 0 ? utf8Prefix(value, static_cast<std::size_t>(characterLimit)) : value);
    // A focused field ends through KeyboardFocus, which drops the focus and then calls endEdit()
    // here, so listeners hear of it once. An unfocused one notifies them directly and leaves
    // another field's edit alone.
    if (focused()) {
        services().get<KeyboardFocus>().endEdit();
    } else {
        endEdit();
    }
    return true;
}

bool InputField::focused() const {
    return services().get<KeyboardFocus>().field() == this;
}

void InputField::type(std::string_view utf8) {
    if (!isValidUtf8(utf8)) {
        Log::warning("Input field \"" + gameObject().name +
                     "\": refused typed text that is not valid UTF-8.");
        return;
    }
    std::string clean;
    clean.reserve(utf8.size());
    for (const char c : utf8) {
        if (!control(c)) clean.push_back(c);
    }
    std::string_view fits = clean;
    if (characterLimit > 0) {
        const std::size_t have = utf8Length(text);
        const auto limit = static_cast<std::size_t>(characterLimit);
        // With a limit of 10 and 8 characters present, 2 more fit. The comparison comes first
        // because the unsigned subtraction would wrap if the text, which is a public member, is
        // already longer than the limit.
        fits = utf8Prefix(fits, have >= limit ? 0 : limit - have);
    }
    text.append(fits);
}

void InputField::backspace() {
    text.erase(lastCharacterStart(text));
}

void InputField::endEdit() {
    onEndEdit.invoke(text);
}

RectTransform* InputField::pointerArea() const {
    return gameObject().getComponent<RectTransform>();
}

bool InputField::acceptsPointer() const {
    return interactable && gameObject().activeInHierarchy();
}

void InputField::onPointerUp(const PointerEvent&, bool inside) {
    if (inside && acceptsPointer()) services().get<KeyboardFocus>().focus(*this);
}

void InputField::draw(CanvasPainter& painter) {
    const auto* area = gameObject().getComponent<RectTransform>();
    if (!area) return;
    Rect inner = area->rect();
    inner.min.x += textInset;
    inner.max.x -= textInset;
    if (inner.width() <= 0.0f || inner.height() <= 0.0f) return;
    const bool empty = text.empty();
    const std::string& shown = empty ? placeholder : text;
    const CanvasFont font =
        canvasFont(painter, resolveFontFamily(fontFamily, language), fontSize, shown);
    if (!font) return;

    const TextTexture block =
        shown.empty() ? TextTexture{}
                      : rasteriseText(painter, font, shown, empty ? placeholderColor : textColor, 0,
                                      TextAlignment::MiddleLeft);
    SDL_FRect box = painter.toPixels(inner);
    const float caretWidth = static_cast<float>(std::max(1, painter.pixels(kCaretWidth)));
    // Only the text's box shrinks; the clip below keeps the full inner width. In 200 pixels with a
    // 2 pixel caret, text up to 198 wide is aligned left, and wider text is aligned right so that
    // its start is cut off and the caret still fits after its end.
    box.w -= caretWidth;  // room for the caret after the last character
    const TextAlignment alignment =
        !empty && block.width > box.w ? TextAlignment::MiddleRight : TextAlignment::MiddleLeft;
    const SDL_FRect placed = placeText(block.width, block.height, box, alignment);

    painter.pushClip(inner);
    painter.drawTexture(block.texture, nullptr, placed, kUntinted);
    // The caret shows for the first half of each second: at 2.3 s the remainder is 0.3 and it is
    // on, at 2.7 s it is off.
    const bool caretOn = std::fmod(painter.realTime, 2.0 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
    if (focused() && caretOn) {
        // Taken from the font and not from the drawn block, so the caret has its height even when
        // there is neither text nor placeholder.
        const float lineHeight = static_cast<float>(TTF_FontHeight(font.font));
        // In an empty field the placed block is the placeholder, so the caret goes to the start
        // instead of after it.
        const float x = empty ? box.x : placed.x + placed.w;
        painter.fillPixels(
            {x, std::round(box.y + (box.h - lineHeight) * 0.5f), caretWidth, lineHeight},
            textColor);
    }
    painter.popClip();
}

void InputField::describe(Description& out) const {
    out.field("text", text);
    out.field("interactable", interactable);
}

}  // namespace platform
