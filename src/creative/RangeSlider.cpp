/*
 * Keeps a pair of sliders and the store in step. start(), load() and resetstats() put stored or
 * default ends into the sliders, and update() copies the sliders back into the store each frame,
 * so the sliders must be filled before the first update() or it would overwrite the stored ends.
 * The outer bounds travel from the store to the sliders, and are set before the values.
 */
#include "creative/RangeSlider.h"

#include <algorithm>

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/UiImage.h"

namespace creative {

using shared::read;
using shared::write;

namespace {

// Typed bounds can leave the stored other end outside them for a frame, so the
// ends may arrive crossed; the upper one wins, and the slider then holds the
// result inside its own bounds.
float holdBetween(float value, float lower, float upper) {
    // std::clamp is undefined when lower exceeds upper, while this order is not: value 4 with
    // lower 6 and upper 5 becomes 6, then 5.
    return std::min(std::max(value, lower), upper);
}

void tint(const platform::GameObject* object, platform::Color colour) {
    if (!object) return;
    if (auto* image = object->getComponent<platform::UiImage>()) image->color = colour;
}

}  // namespace

RangeSlider::RangeSlider(const RangeKeys& keys)
    : SliderGroup(keys.stem, keys.min, keys.max, keys.factor),
      rangeminKey_(keys.rangemin),
      rangemaxKey_(keys.rangemax) {}

void RangeSlider::boundSliders() const {
    for (platform::Slider* s : {maxslider.get(), minslider.get()}) {
        if (!s) continue;
        s->setMinValue(storedMin());
        s->setMaxValue(storedMax());
    }
}

void RangeSlider::loadSliders() const {
    // Bounds first: a slider keeps its value inside the bounds it has at that moment.
    boundSliders();
    if (maxslider) maxslider->setValue(read(prefs(), rangemaxKey_));
    if (minslider) minslider->setValue(read(prefs(), rangeminKey_));
}

void RangeSlider::start() {
    if (!minslider || !maxslider) {
        platform::Log::warning(std::string(typeName()) + " on \"" + gameObject().name +
                               "\" lacks one of its two sliders; that end is not stored");
    }
    loadSliders();
    highlight(atmin);
}

void RangeSlider::update() {
    showBoundLabels();
    boundSliders();
    if (minslider) {
        // The lower end is stored before the upper slider is held, because that step reads it
        // back. With ends 4 and 5 and the lower dragged to 7, 7 is stored, the lower slider
        // returns to 5 and the upper slider moves to 7, which the next frame stores.
        write(prefs(), rangeminKey_, rounded(minslider->value()));
        minslider->setValue(
            holdBetween(minslider->value(), storedMin(), read(prefs(), rangemaxKey_)));
    }
    if (maxslider) {
        write(prefs(), rangemaxKey_, rounded(maxslider->value()));
        maxslider->setValue(
            holdBetween(maxslider->value(), read(prefs(), rangeminKey_), storedMax()));
    }
}

void RangeSlider::load() {
    loadSliders();
    showBoundFields(storedMin(), storedMax());
}

void RangeSlider::resetstats() {
    storeBounds(mindefault, maxdefault);
    write(prefs(), rangemaxKey_, rangemaxdefault);
    write(prefs(), rangeminKey_, rangemindefault);
    // The new bounds have to reach the sliders before the default ends do.
    boundSliders();
    showBoundFields(mindefault, maxdefault);
    // From the defaults, not from ends the old bounds may have clamped.
    if (maxslider) maxslider->setValue(rangemaxdefault);
    if (minslider) minslider->setValue(rangemindefault);
}

void RangeSlider::changemode(bool min) {
    highlight(min);
    atmin = min;
}

// The two ends get opposite colours, so one call both marks the new end and clears the old one. A
// missing button or knob is passed as null and skipped.
void RangeSlider::highlight(bool min) const {
    tint(minbutton ? &minbutton->gameObject() : nullptr, min ? selected : normal);
    tint(minknob.get(), min ? selected : normal);
    tint(maxbutton ? &maxbutton->gameObject() : nullptr, min ? normal : selected);
    tint(maxknob.get(), min ? normal : selected);
}

void RangeSlider::describe(platform::Description& out) const {
    describeBounds(out);
    const std::string stem(this->stem());
    out.field("maxslider", maxslider ? &maxslider->gameObject() : nullptr);
    out.field("minslider", minslider ? &minslider->gameObject() : nullptr);
    out.field(stem + "rangemindefault", rangemindefault);
    out.field(stem + "rangemaxdefault", rangemaxdefault);
    out.field("minknob", minknob.get());
    out.field("maxknob", maxknob.get());
    out.field("atmin", atmin);
}

}  // namespace creative
