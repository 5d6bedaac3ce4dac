// One bullet of the gun, the shotgun or a turret: what fired it, what it
// costs what it hits, and how it flies.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace player {

class bulletbehaviour : public platform::Behaviour {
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

    void describe(platform::Description& out) const override;
};

}  // namespace player
