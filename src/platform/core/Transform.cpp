#include "platform/core/Transform.h"

#include <bit>

#include "platform/core/GameObject.h"

namespace platform {

void Transform::refresh() const {
    const GameObject* parent = owner_.parent();
    if (!parent) {
        world_ = {localPosition_, localRotation_, localScale_};
    } else {
        const Transform& pt = parent->transform();
        const World& up = pt.world();
        const Vec3 scale = up.scale;
        const Vec2 p = rotated({localPosition_.x * scale.x, localPosition_.y * scale.y}, pt.turn());
        world_.position = {up.position.x + p.x, up.position.y + p.y,
                           up.position.z + localPosition_.z * scale.z};
        world_.rotation = up.rotation + localRotation_;
        world_.scale = {scale.x * localScale_.x, scale.y * localScale_.y, scale.z * localScale_.z};
    }
    stale_ = false;
}

Turn Transform::turn() const {
    const float rotation = world().rotation;
    const auto bits = std::bit_cast<std::uint32_t>(rotation);
    if (bits != turnFor_) {
        turn_ = turnOf(rotation);
        turnFor_ = bits;
    }
    return turn_;
}

void Transform::markStale() {
    stale_ = true;
    for (GameObject* c : owner_.children()) c->transform().moved();
}

void Transform::setPosition(Vec3 world) {
    const GameObject* parent = owner_.parent();
    if (!parent) {
        store(localPosition_, world);
        return;
    }
    const Transform& pt = parent->transform();
    const Vec3 origin = pt.position();
    const Vec3 scale = pt.lossyScale();
    const Vec2 p = rotated({world.x - origin.x, world.y - origin.y}, -pt.rotation());
    auto divide = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    store(localPosition_,
          Vec3{divide(p.x, scale.x), divide(p.y, scale.y), divide(world.z - origin.z, scale.z)});
}

void Transform::setRotation(float worldDegrees) {
    const GameObject* parent = owner_.parent();
    store(localRotation_, parent ? worldDegrees - parent->transform().rotation() : worldDegrees);
}

Vec2 Transform::right() const {
    return rotated({1.0f, 0.0f}, turn());
}
Vec2 Transform::up() const {
    return rotated({0.0f, 1.0f}, turn());
}

Vec2 Transform::toWorld(Vec2 local) const {
    const Vec3 scale = lossyScale();
    return position().xy() + rotated({local.x * scale.x, local.y * scale.y}, turn());
}

Vec2 Transform::toLocal(Vec2 world) const {
    const Vec3 scale = lossyScale();
    const Vec2 p = rotated(world - position().xy(), -rotation());
    return {scale.x != 0.0f ? p.x / scale.x : 0.0f, scale.y != 0.0f ? p.y / scale.y : 0.0f};
}

}  // namespace platform
