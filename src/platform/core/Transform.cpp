/*
 * Computes world values on demand by recursing through the parents; only local values are stored,
 * so moving a parent needs no update of its children. A local point is scaled, then rotated, then
 * shifted by the origin, and the setters and toLocal() undo these steps in reverse order.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

namespace platform {

namespace {
// A parent's transform applied to a child's local position.
Vec3 applyParent(const Transform& parent, Vec3 local) {
    // With a parent at x 10, scale 2 and no rotation, local x 3 lands at 10 + 3 * 2 = 16.
    const Vec3 scale = parent.lossyScale();
    const Vec2 p = rotated({local.x * scale.x, local.y * scale.y}, parent.rotation());
    const Vec3 origin = parent.position();
    return {origin.x + p.x, origin.y + p.y, origin.z + local.z * scale.z};
}
}  // namespace

Vec3 Transform::position() const {
    const GameObject* parent = owner_.parent();
    return parent ? applyParent(parent->transform(), localPosition_) : localPosition_;
}

float Transform::rotation() const {
    const GameObject* parent = owner_.parent();
    // Angles are plainly added and not wrapped: 300 under a parent at 100 gives 400.
    return parent ? parent->transform().rotation() + localRotation_ : localRotation_;
}

Vec3 Transform::lossyScale() const {
    const GameObject* parent = owner_.parent();
    if (!parent) return localScale_;
    const Vec3 p = parent->transform().lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

void Transform::setPosition(Vec3 world) {
    const GameObject* parent = owner_.parent();
    if (!parent) {
        localPosition_ = world;
        return;
    }
    const Transform& pt = parent->transform();
    const Vec3 origin = pt.position();
    const Vec3 scale = pt.lossyScale();
    const Vec2 p = rotated({world.x - origin.x, world.y - origin.y}, -pt.rotation());
    // An axis scaled to 0 has no inverse; its local value becomes 0, which puts the object at the
    // parent's origin on that axis instead of dividing by zero.
    auto divide = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    localPosition_ = {divide(p.x, scale.x), divide(p.y, scale.y),
                      divide(world.z - origin.z, scale.z)};
}

void Transform::setRotation(float worldDegrees) {
    const GameObject* parent = owner_.parent();
    localRotation_ = parent ? worldDegrees - parent->transform().rotation() : worldDegrees;
}

Vec2 Transform::right() const {
    return rotated({1.0f, 0.0f}, rotation());
}
Vec2 Transform::up() const {
    return rotated({0.0f, 1.0f}, rotation());
}

Vec2 Transform::toWorld(Vec2 local) const {
    const Vec3 scale = lossyScale();
    return position().xy() + rotated({local.x * scale.x, local.y * scale.y}, rotation());
}

Vec2 Transform::toLocal(Vec2 world) const {
    const Vec3 scale = lossyScale();
    const Vec2 p = rotated(world - position().xy(), -rotation());
    return {scale.x != 0.0f ? p.x / scale.x : 0.0f, scale.y != 0.0f ? p.y / scale.y : 0.0f};
}

}  // namespace platform
