// Slow motion reads at a glance: a cool vignette closes in over the world as
// the game slows and opens again as it speeds up. Its strength follows the
// time scale (none at full speed, all of it at the player's slow-motion
// factor or slower), eased over `easeSeconds` of real time so that the jump
// of letting go of the stick fades in rather than snapping.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/render/Color.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Playercontroller.h"

namespace player {

class SlowMotionTint : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(SlowMotionTint)

    // Scene values: whose slow-motion factor is full strength, what is
    // tinted, its colour at full strength and the real seconds from none to
    // full (> 0; 0 follows the time scale at once).
    platform::Ref<Playercontroller> player;
    platform::Ref<platform::SpriteRenderer> tint;
    platform::Color color;
    float easeSeconds = 0.0f;

    // The share of full strength the time scale asks for now, 0..1.
    float target() const;
    // The share shown, on its way to target().
    float strength() const { return strength_; }

    void lateUpdate() override;

    void describe(platform::Description& out) const override;

  private:
    float strength_ = 0.0f;
};

}  // namespace player
