// One homing missile: steers at its target player with a fixed-size pull,
// a speed-dependent drag that gives it a terminal speed and a constant
// downward pull, keeps its nose on the player, and ends on what it touches.
// While off screen only the ground ends it. The ice ability freezes it, the
// pulse shoves it away. Its spawner fills in the flight values and references.
#pragma once

#include "enemies/Threat.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"
#include "platform/core/Template.h"
#include "platform/physics/Rigidbody.h"

namespace player {
class Playercontroller;
}

namespace enemies {

class Missilephysics : public Threat {
  public:
    SKYLULL_COMPONENT(Missilephysics)

    platform::Ref<platform::Rigidbody> missilerb;
    float maxaccelleration = 0.0f;
    float terminalvelocity = 0.0f;
    float gravity = 0.0f;
    float velocity = 0.0f;
    platform::Vec2 acceleration;
    platform::Vec2 resistance;
    float airresistance = 0.0f;
    float missileacceleration = 0.0f;
    platform::Vec3 targetpos;
    float distancetotarget = 0.0f;
    float direction = 0.0f;
    float damage = 0.0f;
    platform::TemplateRef explosionprefab;
    platform::TemplateRef icePuff;
    float indicatorbuffer = 0.0f;
    bool frozen = false;
    // The object carrying the scene's scoring::Combo ("Arcade" only; may be empty).
    platform::Ref<platform::GameObject> combocontroller;

    void start() override;
    void update() override;
    void onTriggerEnter(const platform::Contact& contact) override;

    // An explosion where the missile is, and the missile is gone at the end of the frame.
    void selfDestruct();
    // An ice burst, then the missile hangs still and half transparent for
    // `duration` seconds of game time.
    void Frozen(float duration);

    std::optional<float> handedIndicatorBuffer() const override { return indicatorbuffer; }
    float radarDistance() const override { return distancetotarget; }

    void describe(platform::Description& out) const override;

  private:
    player::Playercontroller* targetPlayer();
    void hitPlayer(player::Playercontroller& hit);
    void dropCombo();
    void explode();
    void spawnCopy(const platform::TemplateRef& recipe, const char* what);

    bool warned_ = false;
};

}  // namespace enemies
