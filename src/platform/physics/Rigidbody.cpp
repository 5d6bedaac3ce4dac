/*
 * Ties a component to a Box2D body that lives from attach to detach, converting between degrees
 * outside and radians inside. Velocities, forces and impulses go straight to the body, while
 * positions are written to the object's transform and reach the body when PhysicsWorld next syncs.
 * The mass set by code wins over the one Box2D derives from the shapes, so applyMass has to run
 * again after whatever makes Box2D recompute it.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Box2dTypes.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {
b2BodyType toBox2d(BodyType type) {
    switch (type) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
    }
    // Reached only by a value outside the enumerators.
    return b2_dynamicBody;
}
// Locked bodies do not give way: this mass makes anything that hits them bounce off.
constexpr float kLockedMass = 1.0e6f;
}  // namespace

void Rigidbody::onAttach() {
    PhysicsWorld& physics = PhysicsWorld::of(scene());
    const Transform& t = gameObject().transform();
    b2BodyDef def;
    def.type = toBox2d(type_);
    def.position.Set(t.position().x, t.position().y);
    def.angle = toRadians(t.rotation());
    def.enabled = gameObject().activeInHierarchy();
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = physics.world().CreateBody(&def);
    // Starting from the pose the body was created with keeps the first sync from seeing a move.
    syncedPosition_ = t.position().xy();
    syncedRotation_ = t.rotation();
    physics.bodies_.push_back(this);
    applyMass();
    // Needs body_ to be set, since Shape::build copies the handle. Shapes that had a static body
    // of their own or hung on a body further up can now join this one.
    physics.reattach(gameObject());
}

void Rigidbody::onDetach() {
    PhysicsWorld& physics = PhysicsWorld::of(scene());
    std::erase(physics.bodies_, this);
    // Destroying the body takes its fixtures along; the listener then clears fixture_ in each
    // Shape that owned one, so a later release does not destroy it twice.
    if (body_) physics.world().DestroyBody(body_);
    body_ = nullptr;
}

Vec2 Rigidbody::velocity() const {
    const b2Vec2& v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody::setVelocity(Vec2 velocity) {
    if (locked_) return;
    body_->SetLinearVelocity({velocity.x, velocity.y});
    if (velocity.x != 0.0f || velocity.y != 0.0f) body_->SetAwake(true);
}

float Rigidbody::angularVelocity() const {
    return toDegrees(body_->GetAngularVelocity());
}

void Rigidbody::setAngularVelocity(float degreesPerSecond) {
    if (locked_) return;
    body_->SetAngularVelocity(toRadians(degreesPerSecond));
}

Vec2 Rigidbody::bodyPosition() const {
    if (!body_) return position();
    const b2Vec2& at = body_->GetPosition();
    return {at.x, at.y};
}

Vec2 Rigidbody::position() const {
    return gameObject().transform().position().xy();
}

void Rigidbody::setPosition(Vec2 position) {
    gameObject().transform().setPosition(position);
}

void Rigidbody::setMass(float mass) {
    // Keeps the mass positive, as Box2D would replace a mass of zero or less with 1.
    mass_ = std::max(mass, 1.0e-4f);
    applyMass();
}

void Rigidbody::applyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Recomputes mass and inertia from the current shapes before scaling. Shapes giving mass 4 and
    // inertia 2 with a set mass of 1 end up with inertia 2 * 1 / 4 = 0.5.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    const float target = locked_ ? kLockedMass : mass_;
    // Keep the shapes' distribution of mass but scale it to the set mass.
    data.I = data.mass > 0.0f ? data.I * target / data.mass : 0.0f;
    data.mass = target;
    body_->SetMassData(&data);
}

float Rigidbody::gravityScale() const {
    return body_->GetGravityScale();
}
void Rigidbody::setGravityScale(float scale) {
    body_->SetGravityScale(scale);
}

void Rigidbody::addImpulse(Vec2 impulse) {
    if (locked_) return;
    body_->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void Rigidbody::addForce(Vec2 force) {
    if (locked_) return;
    body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody::lockCompletely() {
    if (locked_) return;
    // Set before applyMass, which picks the locked mass by this flag.
    locked_ = true;
    lockedPosition_ = gameObject().transform().position().xy();
    lockedAngle_ = toRadians(gameObject().transform().rotation());
    body_->SetLinearVelocity({0.0f, 0.0f});
    body_->SetAngularVelocity(0.0f);
    applyMass();
}

void Rigidbody::unlock() {
    if (!locked_) return;
    // The body restarts from rest: the velocity it had before locking is not restored, and
    // velocities, forces or impulses given while locked were dropped.
    locked_ = false;
    applyMass();
    body_->SetAwake(true);
}

void Rigidbody::setFixedRotation(bool fixed) {
    body_->SetFixedRotation(fixed);
    // SetFixedRotation makes Box2D recompute the mass from the shapes, so the set mass must be
    // applied again.
    applyMass();
}

void Rigidbody::describe(Description& out) const {
    out.field("velocity", velocity());
    out.field("locked", locked_);
}

}  // namespace platform
