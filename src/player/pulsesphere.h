// The pulse: a growing sphere that shoves enemies away, keeps the plane safe
// from rams while it grows, and bounces the plane off the ground.
#pragma once

#include "player/GrowingSphere.h"

namespace player {

class pulsesphere : public GrowingSphere {
  public:
    SKYLULL_COMPONENT(pulsesphere)

    void onTriggerEnter(const platform::Contact& contact) override;
    void onCollisionEnter(const platform::Contact& contact) override;

  protected:
    void finished() override;

  private:
    void bounceOff(const platform::GameObject& other);
};

}  // namespace player
