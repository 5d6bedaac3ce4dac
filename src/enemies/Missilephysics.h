// One homing missile: steers at its target player with a fixed-size pull,
// a speed-dependent drag that gives it a terminal speed and a constant
// downward pull, keeps its nose on the player, and ends on what it touches.
// While off screen only the ground ends it. The ice ability freezes it, the
// pulse shoves it away. Its spawner fills in the flight values and references.
#pragma once

#include "enemies/Chaser.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"
#include "platform/core/Template.h"
#include "platform/physics/Rigidbody.h"
#include "scoring/PlayerView.h"

namespace enemies {

// What a launcher (the spawner or a missile turret) hands a missile it has
// just made: whom to chase, how it blows up, its marker inset and its flight.
struct MissileOrders {
    platform::Ref<platform::GameObject> player;
    platform::TemplateRef explosionprefab;
    float indicatorbuffer = 0.0f;
    float maxaccelleration = 0.0f;
    float terminalvelocity = 0.0f;
    float gravity = 0.0f;
    // Handed over in "Arcade" only, where kills and hits touch the combo.
    platform::Ref<platform::GameObject> combocontroller;
};

class Missilephysics : public Chaser {
  public:
    SKYLULL_COMPONENT(Missilephysics)

    void start() override;
    void update() override;
    void onTriggerEnter(const platform::Contact& contact) override;

    // An explosion where the missile is, and the missile is gone at the end of the frame.
    void selfDestruct();
    void takeOrders(const MissileOrders& orders);

    void describe(platform::Description& out) const override;

  private:
    void hitPlayer(scoring::PlayerView& hit);
    void explode();
};

}  // namespace enemies
