// What the missiles and the enemy planes share: a body that homes in on the
// target player under the homing law, the flight state the law measures each
// frame, the freeze flag, and what they hand to their indicator.
#pragma once

#include <optional>

#include "enemies/Threat.h"
#include "platform/core/Template.h"
#include "platform/physics/Rigidbody.h"

namespace player {
class Playercontroller;
}

namespace enemies {

class Chaser : public Threat {
  public:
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

    std::optional<float> handedIndicatorBuffer() const override { return indicatorbuffer; }
    float radarDistance() const override { return distancetotarget; }

  protected:
    // The target player, or nothing (with one warning) when the chaser lacks
    // a body or a player to chase.
    player::Playercontroller* targetPlayer();
    // One frame of the homing law toward the target player: the flight state
    // is measured; unless frozen, the velocity is stepped and the nose turned
    // to the bearing plus `headingOffset` degrees.
    void chase(float headingOffset);
    // The flight fields, for state dumps.
    void describeFlight(platform::Description& out) const;

  private:
    bool warned_ = false;
};

}  // namespace enemies
