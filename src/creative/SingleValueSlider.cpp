/*
 * Links one slider to one stored value. start(), load() and resetstats() fill the slider, and
 * update() then stores its rounded value every frame, so a value written to the store by other
 * means lasts only if load() brings it into the slider before the next update().
 */
#include "creative/SingleValueSlider.h"

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace creative {

using shared::read;
using shared::write;

SingleValueSlider::SingleValueSlider(const SingleValueKeys& keys)
    : SliderGroup(keys.stem, keys.min, keys.max, keys.factor),
      valueKey_(keys.value),
      boundLabelsEveryFrame_(keys.boundLabelsEveryFrame) {}

// Callers check the slider first; this dereferences it directly.
void SingleValueSlider::boundSlider() const {
    slider->setMinValue(storedMin());
    slider->setMaxValue(storedMax());
}

void SingleValueSlider::start() {
    // With the flag false, update() leaves the labels alone, so this is their only refresh here.
    if (!boundLabelsEveryFrame_) showBoundLabels();
    if (!slider) {
        platform::Log::warning(std::string(typeName()) + " on \"" + gameObject().name +
                               "\" has no slider; its value is not stored");
        return;
    }
    boundSlider();
    slider->setValue(read(prefs(), valueKey_));
}

void SingleValueSlider::update() {
    if (boundLabelsEveryFrame_) showBoundLabels();
    if (!slider) return;
    boundSlider();
    // On a grid of tenths, a slider at 12.34 stores 12.3 and itself stays at 12.34.
    write(prefs(), valueKey_, rounded(slider->value()));
}

void SingleValueSlider::load() {
    if (slider) {
        boundSlider();
        slider->setValue(read(prefs(), valueKey_));
    }
    showBoundFields(storedMin(), storedMax());
}

void SingleValueSlider::resetstats() {
    storeBounds(mindefault, maxdefault);
    write(prefs(), valueKey_, valuedefault);
    // The default value follows the bounds, since the old ones might not contain it.
    if (slider) boundSlider();
    showBoundFields(mindefault, maxdefault);
    if (slider) slider->setValue(valuedefault);
}

void SingleValueSlider::describe(platform::Description& out) const {
    describeBounds(out);
    out.field("slider", slider ? &slider->gameObject() : nullptr);
    out.field(std::string(stem()) + "default", valuedefault);
}

}  // namespace creative
