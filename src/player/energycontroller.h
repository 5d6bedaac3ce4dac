// A bar that follows a plane and shows its health or energy: source 1 the
// player's health, 2 its energy, 3 and 4 an enemy plane's health (red and
// blue variants have different full values). The player's energy bar may carry
// a hint beside it naming the key or pad button that fires the move, shown
// only while the player plays with the keys or a pad.
#pragma once

#include "enemies/HealthBar.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Partner.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace enemies {
class Planephysics;
}

namespace player {

class Playercontroller;
class PowerKey;

class energycontroller : public platform::Behaviour, public enemies::HealthBar {
  public:
    SKYLULL_COMPONENT(energycontroller)

    platform::Ref<platform::Slider> slider;
    platform::Ref<platform::RectTransform> rect;
    platform::Ref<platform::GameObject> plane;
    float value = 1.0f;
    float Yoffset = 0.0f;
    int valuesource = 0;
    // The move's key, named by the PowerKey on `plane` in `movehinttext`
    // inside `movehint`; the hint is hidden while the player last used a
    // pointer, or when the plane has no PowerKey.
    platform::Ref<platform::GameObject> movehint;
    platform::Ref<platform::Text> movehinttext;

    void start() override;
    void update() override;
    void describe(platform::Description& out) const override;

    // A red or blue plane switches to source 3 or 4; a plain one keeps the
    // source its template set.
    void followPlane(platform::GameObject& enemy, enemies::PlaneVariant variant) override;

  private:
    // `target` is the plane followed, or nullptr.
    void showMoveHint(platform::GameObject* target);

    platform::Partner<Playercontroller> player_;
    platform::Partner<PowerKey> powerKey_;
    platform::Partner<enemies::Planephysics> enemy_;
};

}  // namespace player
