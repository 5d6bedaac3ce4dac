/*
 * Handles the outer bounds that both slider families build on. A typed bound passes through
 * changemin() or changemax() into the store only; the families' update() then carries it to the
 * sliders, and the labels are read from the store as well. Each typed bound is checked against the
 * stored other one, so typing cannot make the two meet or cross.
 */
#include "creative/SliderGroup.h"

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/text/FloatText.h"
#include "platform/text/Rounding.h"

namespace creative {

using shared::read;
using shared::write;

namespace {

const platform::GameObject* objectOf(const platform::Component* component) {
    return component ? &component->gameObject() : nullptr;
}

}  // namespace

// The stem is kept as a view, so the text behind it must outlive the group; string literals do.
SliderGroup::SliderGroup(std::string_view stem, shared::FloatKey minKey, shared::FloatKey maxKey,
                         int factor)
    : stem_(stem), minKey_(minKey), maxKey_(maxKey), factor_(factor) {}

float SliderGroup::storedMin() const {
    return read(prefs(), minKey_);
}

float SliderGroup::storedMax() const {
    return read(prefs(), maxKey_);
}

// Writes both bounds unchecked: the caller has to pass them in order.
void SliderGroup::storeBounds(float lower, float upper) {
    write(prefs(), minKey_, lower);
    write(prefs(), maxKey_, upper);
}

float SliderGroup::rounded(float value) const {
    return platform::roundToStep(value, factor_);
}

void SliderGroup::changemin(const std::string& value) {
    const std::string name = std::string(minKey_.name);
    // Unreadable text leaves both the store and the field as they are, so the player can go on
    // correcting what was typed.
    const std::optional<float> typed = platform::parseFloat(value);
    if (!typed) {
        platform::Log::warning(name + ": \"" + platform::printable(value) +
                               "\" is not a number; the lower bound stays " +
                               platform::formatFloat(storedMin()));
        return;
    }
    // Equal bounds are refused too: with an upper bound of 10, 9.9 is stored and 10 is not. The
    // bound is stored as typed, not rounded to the grid.
    if (*typed < storedMax()) {
        write(prefs(), minKey_, *typed);
        return;
    }
    platform::Log::warning(name + ": " + platform::formatFloat(*typed) +
                           " is not below the upper bound " + platform::formatFloat(storedMax()) +
                           "; the lower bound stays " + platform::formatFloat(storedMin()));
    if (minfield) minfield->text = platform::formatFloat(storedMin());
}

// Mirrors changemin(). Because each check uses the stored other bound, moving 0 to 10 up to 20 to
// 30 works only with the upper bound typed first; a lower bound of 20 would be refused while the
// upper is still 10.
void SliderGroup::changemax(const std::string& value) {
    const std::string name = std::string(maxKey_.name);
    const std::optional<float> typed = platform::parseFloat(value);
    if (!typed) {
        platform::Log::warning(name + ": \"" + platform::printable(value) +
                               "\" is not a number; the upper bound stays " +
                               platform::formatFloat(storedMax()));
        return;
    }
    if (*typed > storedMin()) {
        write(prefs(), maxKey_, *typed);
        return;
    }
    platform::Log::warning(name + ": " + platform::formatFloat(*typed) +
                           " is not above the lower bound " + platform::formatFloat(storedMin()) +
                           "; the upper bound stays " + platform::formatFloat(storedMax()));
    if (maxfield) maxfield->text = platform::formatFloat(storedMax());
}

void SliderGroup::showBoundLabels() const {
    if (maxval) maxval->text = platform::formatFloat(storedMax());
    if (minval) minval->text = platform::formatFloat(storedMin());
}

// The families call this from load() and resetstats() but not from update(), where it would
// replace text the player is still typing.
void SliderGroup::showBoundFields(float lower, float upper) const {
    if (maxfield) maxfield->text = platform::formatFloat(upper);
    if (minfield) minfield->text = platform::formatFloat(lower);
}

// The two input fields and the defaults are named with the stem, as in "Maxaccmin", while the
// labels have the same names in every group.
void SliderGroup::describeBounds(platform::Description& out) const {
    const std::string stem(stem_);
    out.field("maxval", objectOf(maxval.get()));
    out.field("minval", objectOf(minval.get()));
    out.field(stem + "max", objectOf(maxfield.get()));
    out.field(stem + "min", objectOf(minfield.get()));
    out.field(stem + "mindefault", mindefault);
    out.field(stem + "maxdefault", maxdefault);
}

}  // namespace creative
