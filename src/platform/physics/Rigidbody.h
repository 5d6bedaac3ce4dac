// A rigid body on Box2D. The object's transform and the body stay in step:
// after each physics step the body moves the object, and moving the object
// from code moves the body before the next step. Mass is set, not derived
// from the shapes (1 unless set), so resizing a shape never changes it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Box2dHandle.h"

namespace platform {

enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody : public Component {
  public:
    SKYLULL_COMPONENT(Rigidbody)

    explicit Rigidbody(BodyType type = BodyType::Dynamic) : type_(type) {}

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    Vec2 position() const;
    void setPosition(Vec2 position);

    float mass() const { return mass_; }
    void setMass(float mass);
    float gravityScale() const;
    void setGravityScale(float scale);
    // An instant change of momentum at the centre of mass.
    void addImpulse(Vec2 impulse);
    void addForce(Vec2 force);

    // No movement on either axis and no rotation until unlock(); contacts still
    // happen, and the body does not give way to what hits it.
    void lockCompletely();
    void unlock();
    bool locked() const { return locked_; }
    void setFixedRotation(bool fixed);

    BodyType type() const { return type_; }
    // Where the body itself is now. It follows the object at the next physics
    // step, so after code moves the object the two differ until then.
    Vec2 bodyPosition() const;

    void describe(Description& out) const override;

  protected:
    void onAttach() override;
    void onDetach() override;

  private:
    friend class PhysicsWorld;
    friend class Shape;
    friend class WheelJoint;
    BodyHandle body() const { return body_; }
    // Box2D's mass from the shapes, rescaled to the set mass (or the locked mass).
    void applyMass();

    BodyType type_;
    BodyHandle body_;
    float mass_ = 1.0f;
    bool locked_ = false;
    Vec2 lockedPosition_;
    float lockedAngle_ = 0.0f;
    // Pose written to / read from the body last, to see when code moved the object.
    Vec2 syncedPosition_;
    float syncedRotation_ = 0.0f;
};

}  // namespace platform
