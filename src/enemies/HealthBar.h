// The floating health bar an enemy plane copies from its template when it
// is made. The bar's behaviour derives from HealthBar, so the plane finds it
// with getComponent and never needs to know the player's classes.
#pragma once

#include "platform/core/GameObject.h"

namespace enemies {

// Which full value the bar measures the plane's health against.
enum class PlaneVariant {
    // The bar keeps the value source its template gave it.
    Plain,
    Red,
    Blue,
};

class HealthBar {
  public:
    virtual ~HealthBar() = default;
    // From now on the bar follows `plane` and shows its health.
    virtual void followPlane(platform::GameObject& plane, PlaneVariant variant) = 0;
};

}  // namespace enemies
