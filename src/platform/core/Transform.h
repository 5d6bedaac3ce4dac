// Position, rotation about the view axis (degrees) and scale of an object,
// stored relative to its parent. World values walk up the parent chain.
#pragma once

#include "platform/core/Math.h"

namespace platform {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    void setLocalRotation(float degrees) { localRotation_ = degrees; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    float rotation() const;
    // Product of the scales up the chain (rotation is ignored: exact for the
    // uniform scales the game uses).
    Vec3 lossyScale() const;
    void setPosition(Vec3 world);
    void setPosition(Vec2 world) { setPosition(Vec3(world, position().z)); }
    void setRotation(float worldDegrees);
    void translate(Vec2 delta) { setPosition(position().xy() + delta); }
    void rotate(float degrees) { localRotation_ += degrees; }

    // The object's local right-hand axis in the world: its nose.
    Vec2 right() const;
    Vec2 up() const;

    // Maps a point from this object's space into the world, and back.
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;

  private:
    GameObject& owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0.0f;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace platform
