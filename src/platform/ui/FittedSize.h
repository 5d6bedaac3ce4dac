// Keeps a widget the size it would have on a canvas fitted to the screen,
// whatever the scaling of the canvas it is on: for controls on a canvas that
// keeps 800 units across (the flight stick, the power button), which should
// be as big under the thumb on a 21:9 screen as on a 16:9 one of the same
// height. Changes only the widget's sizeDelta, before every update.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace platform {

class FittedSize : public Behaviour {
  public:
    SKYLULL_COMPONENT(FittedSize)

    // In units of a fitting canvas.
    Vec2 size{100.0f, 100.0f};

    void start() override { apply(); }
    void update() override { apply(); }
    void describe(Description& out) const override;

  private:
    void apply();
};

}  // namespace platform
