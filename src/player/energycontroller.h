// A bar that follows a plane and shows its health or energy: source 1 the
// player's health, 2 its energy, 3 and 4 an enemy plane's health (red and
// blue variants have different full values).
#pragma once

#include "enemies/HealthBar.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Partner.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace enemies {
class Planephysics;
}

namespace player {

class Playercontroller;

class energycontroller : public platform::Behaviour, public enemies::HealthBar {
  public:
    SKYLULL_COMPONENT(energycontroller)

    platform::Ref<platform::Slider> slider;
    platform::Ref<platform::RectTransform> rect;
    platform::Ref<platform::GameObject> plane;
    float value = 1.0f;
    float Yoffset = 0.0f;
    int valuesource = 0;

    void start() override;
    void update() override;
    void describe(platform::Description& out) const override;

    // A red or blue plane switches to source 3 or 4; a plain one keeps the
    // source its template set.
    void followPlane(platform::GameObject& enemy, enemies::PlaneVariant variant) override;

  private:
    platform::Partner<Playercontroller> player_;
    platform::Partner<enemies::Planephysics> enemy_;
};

}  // namespace player
