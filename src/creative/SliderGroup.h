// What the creative screen's nine slider groups share: a tuned quantity with
// an outer lower and upper bound that the player types into two fields and
// that two labels show, stored as floats under the group's key stem. The
// value itself (one slider, or a range of two) is the families' business.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "shared/PrefKeys.h"

namespace creative {

class SliderGroup : public platform::Behaviour {
  public:
    // Labels at the slider's ends, showing the stored bounds.
    platform::Ref<platform::Text> maxval;
    platform::Ref<platform::Text> minval;
    // Where the player types the bounds (the stem followed by "max" / "min").
    platform::Ref<platform::InputField> maxfield;
    platform::Ref<platform::InputField> minfield;
    // Defaults of the bounds, written by resetstats().
    float mindefault = 0.0f;
    float maxdefault = 0.0f;

    // The player finished typing a bound. A number strictly inside the other
    // bound is stored; any other number is refused and the field shows the
    // stored bound again; text that is no number stores nothing.
    void changemin(const std::string& value);
    void changemax(const std::string& value);
    // Sliders and bound fields from the stored values.
    virtual void load() = 0;
    // The defaults into the store and onto the widgets.
    virtual void resetstats() = 0;

    // "Maxacc", "PlaneTermVel", ...: the start of every key and field name.
    std::string_view stem() const { return stem_; }
    // Stored values are multiples of 1 / factor.
    int factor() const { return factor_; }

  protected:
    SliderGroup(std::string_view stem, shared::FloatKey minKey, shared::FloatKey maxKey,
                int factor);

    float storedMin() const;
    float storedMax() const;
    void storeBounds(float lower, float upper);
    // A slider's value as it is stored: on the group's grid.
    float rounded(float value) const;
    void showBoundLabels() const;
    void showBoundFields(float lower, float upper) const;
    // Writes the fields every family has, named with the stem.
    void describeBounds(platform::Description& out) const;

  private:
    std::string_view stem_;
    shared::FloatKey minKey_;
    shared::FloatKey maxKey_;
    int factor_;
};

}  // namespace creative
