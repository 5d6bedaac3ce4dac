/*
 * Keeps a Box2D wheel joint in step with the life of a component. Attaching lists the component in
 * the physics world and tries to build the joint; while a body is lacking, the attempt changes
 * nothing and can be repeated. Motor settings are stored here as well as in the joint, so values
 * set early take effect once it is built.
 */
#include "platform/physics/WheelJoint.h"

#include <algorithm>

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Box2dTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

WheelJoint::WheelJoint(Ref<Rigidbody> wheel, Vec2 anchor, Vec2 axis, float springHertz,
                       float springDamping)
    : wheel_(wheel),
      anchor_(anchor),
      axis_(axis),
      springHertz_(springHertz),
      springDamping_(springDamping) {}

void WheelJoint::onAttach() {
    PhysicsWorld::of(scene()).joints_.push_back(this);
    ensureJoint();
}

void WheelJoint::onDetach() {
    PhysicsWorld& physics = PhysicsWorld::of(scene());
    std::erase(physics.joints_, this);
    if (joint_) physics.world().DestroyJoint(joint_.get());
    joint_ = nullptr;
}

void WheelJoint::ensureJoint() {
    if (joint_) return;
    Rigidbody* chassis = gameObject().getComponent<Rigidbody>();
    Rigidbody* wheel = wheel_.get();
    if (!chassis || !wheel || !chassis->body() || !wheel->body()) return;
    // Box2D takes the anchor and axis in world space. The anchor is a point and needs the whole
    // transform, while the axis is a direction and is only rotated.
    const Vec2 anchor = gameObject().transform().toWorld(anchor_);
    const Vec2 axis = rotated(axis_, gameObject().transform().rotation());
    b2WheelJointDef def;
    def.Initialize(chassis->body(), wheel->body(), {anchor.x, anchor.y}, {axis.x, axis.y});
    // Turns a frequency and damping ratio into stiffness and damping using the masses of both
    // bodies, so it needs the bodies to exist already.
    b2LinearStiffness(def.stiffness, def.damping, springHertz_, springDamping_,
                      chassis->body().get(), wheel->body().get());
    def.enableMotor = motorEnabled_;
    def.motorSpeed = toRadians(motor_.speed);
    def.maxMotorTorque = motor_.maxTorque;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    joint_ = static_cast<b2WheelJoint*>(PhysicsWorld::of(scene()).world().CreateJoint(&def));
}

void WheelJoint::setMotor(const WheelMotor& motor) {
    motor_ = motor;
    motorEnabled_ = true;
    if (!joint_) return;
    joint_->EnableMotor(true);
    joint_->SetMotorSpeed(toRadians(motor.speed));
    joint_->SetMaxMotorTorque(std::max(motor.maxTorque, 0.0f));
    // A sleeping body is not simulated, so both are woken for the new speed to show.
    joint_->GetBodyA()->SetAwake(true);
    joint_->GetBodyB()->SetAwake(true);
}

void WheelJoint::setMotorEnabled(bool enabled) {
    motorEnabled_ = enabled;
    if (joint_) joint_->EnableMotor(enabled);
}

float WheelJoint::jointSpeed() const {
    return joint_ ? toDegrees(joint_->GetJointAngularSpeed()) : 0.0f;
}

void WheelJoint::describe(Description& out) const {
    out.field("motorSpeed", motor_.speed);
    out.field("maxMotorTorque", motor_.maxTorque);
    out.field("motorEnabled", motorEnabled_);
}

}  // namespace platform
