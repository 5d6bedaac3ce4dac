// What the missiles and the enemy planes share: a body that homes in on the
// target player under the homing law, the flight state the law measures each
// frame, the freeze flag, and what they hand to their indicator.
#pragma once

#include <optional>

#include "enemies/Threat.h"
#include "platform/core/Partner.h"
#include "platform/core/Template.h"
#include "platform/physics/Rigidbody.h"
#include "scoring/PlayerView.h"

namespace enemies {

class Chaser : public Threat {
  public:
    // One unit per second straight up: how a chaser leaves its launcher and
    // how it wakes from a freeze, so its speed is never zero in normal flight.
    static constexpr platform::Vec2 kLaunchVelocity{0.0f, 1.0f};
    // Seconds of game time an ice sphere holds a chaser.
    static constexpr float kIceSphereFreeze = 2.0f;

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
    // Heading of the nose in degrees (its range is the chaser's own).
    float direction = 0.0f;
    // Health taken from what it hits.
    float damage = 0.0f;
    platform::TemplateRef explosionprefab;
    platform::TemplateRef icePuff;
    float indicatorbuffer = 0.0f;
    bool frozen = false;
    // The object carrying the scene's scoring::Combo ("Arcade" only; may be empty).
    platform::Ref<platform::GameObject> combocontroller;

    // An ice burst, then the chaser hangs still and half transparent for
    // `duration` seconds of game time, then flies on.
    void Frozen(float duration);

    std::optional<float> handedIndicatorBuffer() const override { return indicatorbuffer; }
    float radarDistance() const override { return distancetotarget; }

  protected:
    // Takes the own body and sends it off at the launch velocity.
    void launch();
    // A copy of `recipe` where the chaser is, or nothing (with a warning)
    // without one; `what` names the field in the warning.
    platform::GameObject* spawnCopy(const platform::TemplateRef& recipe, const char* what);
    // The target player, or nothing (with one warning) when the chaser lacks
    // a body or a player to chase.
    scoring::PlayerView* targetPlayer();
    // One frame of the homing law toward the target player: the flight state
    // is measured; unless frozen, the velocity is stepped and the nose turned
    // to the bearing plus `headingOffset` degrees.
    void chase(float headingOffset);
    // What every hit on the player does to the chain: in "Arcade" the
    // scene's combo ends at once.
    void dropCombo();
    // The flight fields, for state dumps.
    void describeFlight(platform::Description& out) const;

  private:
    platform::Partner<scoring::PlayerView> playerView_;
    bool warned_ = false;
};

}  // namespace enemies
