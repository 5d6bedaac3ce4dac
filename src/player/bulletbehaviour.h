// One bullet of the gun, the shotgun or a turret: what fired it, what it
// costs what it hits, and how it flies: along its heading at its own speed
// plus its shooter's velocity, for `range` seconds of game time.
#pragma once

#include "enemies/Projectile.h"
#include "platform/core/Behaviour.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace player {

class bulletbehaviour : public platform::Behaviour, public enemies::Projectile {
  public:
    SKYLULL_COMPONENT(bulletbehaviour)

    platform::Ref<platform::GameObject> owner;
    float damage = 0.0f;
    float speed = 0.0f;
    float range = 0.0f;
    float direction = 0.0f;
    float foffset = 0.0f;
    float randDirection = 0.0f;
    float randSpeed = 0.0f;
    float randFoffset = 0.0f;
    float knockback = 0.0f;
    float directionOffset = 0.0f;
    platform::Ref<platform::Rigidbody> rb;
    platform::Ref<platform::Camera> Maincamera;

    void start() override;
    void update() override;
    void onTriggerEnter(const platform::Contact& contact) override;
    // Two-player screen wrap (local multiplayer).
    void checkForWarp();
    void describe(platform::Description& out) const override;

    void takeShotOrders(const enemies::ShotOrders& orders) override;
    float hitDamage() const override { return damage; }
    float hitKnockback() const override { return knockback; }
};

}  // namespace player
