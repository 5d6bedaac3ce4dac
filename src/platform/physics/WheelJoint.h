// A wheel joint between a chassis body (on this object) and a wheel body: the
// wheel turns freely about its centre and slides on a spring along `axis`; an
// optional motor drives it at a speed up to a maximum torque.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Box2dHandle.h"

namespace platform {

class Rigidbody;

struct WheelMotor {
    float speed = 0.0f;  // degrees per second, counter-clockwise
    float maxTorque = 10000.0f;
};

class WheelJoint : public Component {
  public:
    SKYLULL_COMPONENT(WheelJoint)

    // `anchor` is the wheel centre in the chassis object's space.
    WheelJoint(Ref<Rigidbody> wheel, Vec2 anchor, Vec2 axis = {0.0f, 1.0f},
               float springHertz = 4.0f, float springDamping = 0.7f);

    void setMotor(const WheelMotor& motor);
    void setMotorEnabled(bool enabled);
    WheelMotor motor() const { return motor_; }
    bool motorEnabled() const { return motorEnabled_; }
    // Current turning speed of the wheel relative to the chassis, degrees per second.
    float jointSpeed() const;

    void describe(Description& out) const override;

  protected:
    void onAttach() override;
    void onDetach() override;

  private:
    friend class PhysicsWorld;
    // Creates the Box2D joint once both bodies exist.
    void ensureJoint();
    void jointGone() { joint_ = nullptr; }

    Ref<Rigidbody> wheel_;
    Vec2 anchor_;
    Vec2 axis_;
    float springHertz_;
    float springDamping_;
    WheelMotor motor_;
    bool motorEnabled_ = false;
    WheelJointHandle joint_;
};

}  // namespace platform
