// The range family of the creative sliders: two sliders on one pair of bounds
// choose the range from which every enemy plane draws one of its flight
// values. Each frame stores the lower end first and holds it at or below the
// upper end, then stores the upper end and holds it at or above the lower end
// just stored, so an end dragged past the other pushes it along. Two mode
// buttons mark which end is selected by colouring them and the knobs.
#pragma once

#include "creative/SliderGroup.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace creative {

// What tells one member of the family from another.
struct RangeKeys {
    std::string_view stem;
    shared::FloatKey min;
    shared::FloatKey rangemin;
    shared::FloatKey rangemax;
    shared::FloatKey max;
    int factor;
};

class RangeSlider : public SliderGroup {
  public:
    platform::Ref<platform::Slider> maxslider;
    platform::Ref<platform::Slider> minslider;
    // Defaults of the range's ends, written by resetstats().
    float rangemindefault = 0.0f;
    float rangemaxdefault = 0.0f;
    // The mode buttons and the knobs; the images on them show the selection.
    platform::Ref<platform::Button> minbutton;
    platform::Ref<platform::Button> maxbutton;
    platform::Ref<platform::GameObject> minknob;
    platform::Ref<platform::GameObject> maxknob;
    platform::Color normal{1.0f, 1.0f, 1.0f, 1.0f};
    platform::Color selected{1.0f, 1.0f, 1.0f, 1.0f};
    // The lower end is selected; its scene value sets the look on creation.
    bool atmin = true;

    void start() override;
    void update() override;
    void load() override;
    void resetstats() override;
    // Selects the lower end (true) or the upper end: only the colours change.
    void changemode(bool min);

    void describe(platform::Description& out) const override;

  protected:
    explicit RangeSlider(const RangeKeys& keys);

  private:
    void boundSliders() const;
    void loadSliders() const;
    void highlight(bool min) const;

    shared::FloatKey rangeminKey_;
    shared::FloatKey rangemaxKey_;
};

}  // namespace creative
