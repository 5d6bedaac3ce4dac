// The single-value family of the creative sliders: one slider sets one tuned
// value, stored on the group's grid every frame, between the two bounds the
// player types. The six members (the player's and the missiles' acceleration,
// terminal velocity and gravity) differ only in their keys, their grid and
// whether the bound labels follow the store every frame.
#pragma once

#include "creative/SliderGroup.h"
#include "platform/ui/Slider.h"

namespace creative {

// What tells one member of the family from another.
struct SingleValueKeys {
    std::string_view stem;
    shared::FloatKey value;
    shared::FloatKey min;
    shared::FloatKey max;
    int factor;
    // False: the labels get the bounds on creation only.
    bool boundLabelsEveryFrame;
};

class SingleValueSlider : public SliderGroup {
  public:
    platform::Ref<platform::Slider> slider;
    // Default of the value, written by resetstats().
    float valuedefault = 0.0f;

    void start() override;
    // Labels (most members), slider bounds from the store, then the slider's
    // value on the grid into the store, moved or not; the slider itself keeps
    // its unrounded value.
    void update() override;
    void load() override;
    void resetstats() override;

    void describe(platform::Description& out) const override;

  protected:
    explicit SingleValueSlider(const SingleValueKeys& keys);

  private:
    void boundSlider() const;

    shared::FloatKey valueKey_;
    bool boundLabelsEveryFrame_;
};

}  // namespace creative
