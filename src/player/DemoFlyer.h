// The engine demo's flyer: it heads and flies where player 1's stick points,
// sinks while the stick is let go, hops off the ground, and collects the
// rings it flies through, each replaced by a new one somewhere around the
// origin.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Template.h"
#include "platform/input/Joystick.h"
#include "platform/physics/Rigidbody.h"

namespace player {

class DemoFlyer : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(DemoFlyer)

    // Units per second at full stick.
    float speed = 0.0f;
    // Units per second squared while the stick is let go.
    float sink = 0.0f;
    int groundhits = 0;
    int ringscollected = 0;
    platform::TemplateRef ringTemplate;
    // A new ring appears within `ringReach` of the origin across and above,
    // and no lower than `ringFloor`.
    float ringReach = 0.0f;
    float ringFloor = 0.0f;

    platform::Ref<platform::Joystick> joystick;

    // Takes the Rigidbody on the same object, which the flyer needs.
    void start() override;
    void update() override;
    void onCollisionEnter(const platform::Contact& contact) override;
    void onTriggerEnter(const platform::Contact& contact) override;

    void describe(platform::Description& out) const override;

  private:
    platform::Ref<platform::Rigidbody> body;
};

}  // namespace player
