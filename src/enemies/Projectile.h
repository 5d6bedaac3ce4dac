// A bullet as the enemies see it: a turret loads its own shots with where
// they go, and an enemy plane that is hit reads what the shot costs it. The
// bullet behaviour derives from Projectile, so the enemies find it with
// getComponent and never need to know the player's classes.
#pragma once

#include "platform/core/GameObject.h"

namespace enemies {

// What a turret gives each shot it fires.
struct ShotOrders {
    // The shooter; the shot flies with its body and hurts no one else.
    platform::Ref<platform::GameObject> owner;
    // Heading in degrees.
    float direction = 0.0f;
    // Seconds of game time the shot lasts.
    float range = 0.0f;
    float speed = 0.0f;
    // The speed varies by up to this either way, drawn when the shot starts.
    float randSpeed = 0.0f;
};

class Projectile {
  public:
    virtual ~Projectile() = default;
    // Called right after the shot is made, before its start().
    virtual void takeShotOrders(const ShotOrders& orders) = 0;
    // Health taken from the plane it hits.
    virtual float hitDamage() const = 0;
    // Size of the shove a shotgun pellet gives the plane it hits.
    virtual float hitKnockback() const = 0;
};

}  // namespace enemies
