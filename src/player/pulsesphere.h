// The pulse: a growing sphere that shoves enemies away, keeps the plane safe
// from rams while it grows, and bounces the plane off the ground.
#pragma once

#include "enemies/PlayerAbility.h"
#include "player/GrowingSphere.h"

namespace player {

class pulsesphere : public GrowingSphere, public enemies::PlayerAbility {
  public:
    SKYLULL_COMPONENT(pulsesphere)

    enemies::AbilityEffect effectOnEnemies() const override {
        return enemies::AbilityEffect::Shove;
    }

    void onTriggerEnter(const platform::Contact& contact) override;
    void onCollisionEnter(const platform::Contact& contact) override;

  protected:
    void finished() override;

  private:
    void bounceOff(const platform::GameObject& other);
};

}  // namespace player
