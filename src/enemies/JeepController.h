// A jeep on the ground: its rear-wheel motor follows the side of the jeep
// the player is on, and while a plane (the player's or an enemy's) is inside
// its trigger zone, the side of that plane instead.
#pragma once

#include <optional>

#include "enemies/Threat.h"
#include "platform/physics/WheelJoint.h"

namespace enemies {

class JeepController : public Threat {
  public:
    SKYLULL_COMPONENT(JeepController)

    platform::Ref<platform::WheelJoint> backwheeljoint;
    platform::WheelMotor backjointmotor;
    bool runningAway = false;
    // Motor speed of the rear wheel, degrees per second; positive drives the
    // jeep toward what it follows.
    float speed = 0.0f;
    float torque = 0.0f;
    float distanceToPlayer = 0.0f;

    void update() override;
    void onTriggerStay(const platform::Contact& contact) override;
    void onTriggerExit(const platform::Contact& contact) override;

    std::optional<float> handedIndicatorBuffer() const override { return std::nullopt; }
    float radarDistance() const override { return distanceToPlayer; }
    void describe(platform::Description& out) const override;

  private:
    void driveBy(const platform::GameObject& reference);
};

}  // namespace enemies
