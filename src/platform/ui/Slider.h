// A slider: a value kept between two bounds, set by code or by dragging along
// the slider's rectangle, with its fill and handle placed to match.
//
// The rule the game relies on: setting a bound keeps the value inside the
// bounds (a value outside moves to the nearer bound), setting the value clamps
// it into them, and onValueChanged fires whenever either changes the value.
// With wholeNumbers the value is rounded (halves to even) before the clamp, so
// fractional bounds still win. The bounds may be set in either order: a lower
// bound above the upper one is kept as given, the value stays between the
// two, and the slider runs from minValue at its left end to maxValue at its
// right. A bound or value that is not a finite number is refused with a
// warning and changes nothing.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGraphic.h"
#include "platform/ui/PointerTarget.h"

namespace platform {

class RectTransform;

class Slider : public Component, public PointerTarget, public CanvasGraphic {
  public:
    SKYLULL_COMPONENT(Slider)

    // Takes effect from the next value or bound set.
    bool wholeNumbers = false;
    bool interactable = true;
    Event<float> onValueChanged;
    // Optional parts laid out in the slider's rectangle: the fill spans from the
    // left edge to the value, the handle sits at the value (horizontal anchors
    // are set; vertical ones are left as authored).
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    float value() const { return value_; }
    // Where the value sits from minValue (0) to maxValue (1); 0 when they are equal.
    float normalizedValue() const;

    void setMinValue(float bound);
    void setMaxValue(float bound);
    void setValue(float value);

    RectTransform* pointerArea() const override;
    bool acceptsPointer() const override;
    // Pressing or dragging sets the value under the pointer.
    void onPointerDown(const PointerEvent& event) override;
    void onPointerDrag(const PointerEvent& event) override;

    // Draws nothing itself: keeps the fill and handle in place before they draw.
    void draw(CanvasPainter& painter) override;
    void describe(Description& out) const override;

  private:
    void apply(float wanted);
    void placeParts() const;
    void followPointer(Vec2 position);

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
};

}  // namespace platform
