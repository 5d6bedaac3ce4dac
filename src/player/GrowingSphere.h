// A sphere that sits on the plane and grows at a steady rate until it is
// full size, then goes: the pulse and the ice spheres.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace player {

class GrowingSphere : public platform::Behaviour {
  public:
    float maxsize = 0.0f;
    // Size units per second of game time.
    float growthspeed = 0.0f;
    float spheresize = 0.0f;
    // The visible sphere whose scale is the size.
    platform::Ref<platform::GameObject> pulsespheregameobject;
    // The plane it follows.
    platform::Ref<platform::GameObject> player;

    void start() override;
    void update() override;
    void describe(platform::Description& out) const override;

  protected:
    // Called once the sphere has passed full size, just before it goes.
    virtual void finished() {}
};

}  // namespace player
