/*
 * Turns code calls and pointer positions into a bounded value and keeps the fill and handle in
 * step with it. The setters refuse numbers that are not finite, then all go through apply(), which
 * rounds, clamps, stores, places the parts and last tells the listeners. Presses and drags end in
 * setValue(), so they obey the same rules.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

// True means refused, and the caller must return without changing anything.
bool refuse(const GameObject& object, const char* what, float v) {
    if (std::isfinite(v)) return false;
    Log::warning("Slider \"" + object.name + "\": refused " + what + " " + std::to_string(v) +
                 "; it stays as it was.");
    return true;
}

}  // namespace

float Slider::normalizedValue() const {
    const float span = max_ - min_;
    // Reversed bounds work as both differences turn negative: from 10 to 0, a value of 7.5 gives
    // -2.5 / -10 = 0.25.
    return span == 0.0f ? 0.0f : std::clamp((value_ - min_) / span, 0.0f, 1.0f);
}

void Slider::setMinValue(float bound) {
    if (refuse(gameObject(), "the lower bound", bound)) return;
    min_ = bound;
    // Applying the old value again moves it inside the new bounds.
    apply(value_);
}

void Slider::setMaxValue(float bound) {
    if (refuse(gameObject(), "the upper bound", bound)) return;
    max_ = bound;
    apply(value_);
}

void Slider::setValue(float value) {
    if (refuse(gameObject(), "the value", value)) return;
    apply(value);
}

void Slider::apply(float wanted) {
    if (wholeNumbers) wanted = std::nearbyint(wanted);
    // The bounds are sorted first because std::clamp needs low <= high.
    const float next = std::clamp(wanted, std::min(min_, max_), std::max(min_, max_));
    const bool changed = next != value_;
    value_ = next;
    placeParts();
    // Fired last, so a listener sees the new value and the parts already placed.
    if (changed) onValueChanged.invoke(value_);
}

void Slider::placeParts() const {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = t;
    }
    if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

RectTransform* Slider::pointerArea() const {
    return gameObject().getComponent<RectTransform>();
}

bool Slider::acceptsPointer() const {
    return interactable && gameObject().activeInHierarchy();
}

void Slider::onPointerDown(const PointerEvent& event) {
    followPointer(event.position);
}

void Slider::onPointerDrag(const PointerEvent& event) {
    followPointer(event.position);
}

void Slider::followPointer(Vec2 position) {
    const RectTransform* area = pointerArea();
    // Checked again because a captured drag goes on after interactable is switched off.
    if (!interactable || !area) return;
    const Rect r = area->rect();
    if (r.width() <= 0.0f) return;
    // Over an area of 100..300, x 150 gives 0.25, which is 2.5 between bounds 0 and 10. Positions
    // beyond the ends give the end values.
    const float t = std::clamp((position.x - r.min.x) / r.width(), 0.0f, 1.0f);
    setValue(min_ + (max_ - min_) * t);
}

void Slider::draw(CanvasPainter&) {
    placeParts();
}

void Slider::describe(Description& out) const {
    out.field("minValue", min_);
    out.field("maxValue", max_);
    out.field("value", value_);
    out.field("wholeNumbers", wholeNumbers);
    out.field("interactable", interactable);
}

}  // namespace platform
