// Position, rotation about the view axis (degrees) and scale of an object,
// stored relative to its parent. World values are worked out through the
// parent chain and kept until this transform or one above it changes.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/core/Math.h"

namespace platform {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p) { store(localPosition_, p); }
    void setLocalRotation(float degrees) { store(localRotation_, degrees); }
    void setLocalScale(Vec3 s) { store(localScale_, s); }

    Vec3 position() const { return world().position; }
    float rotation() const { return world().rotation; }
    // Product of the scales up the chain (rotation is ignored: exact for the
    // uniform scales the game uses).
    Vec3 lossyScale() const { return world().scale; }
    void setPosition(Vec3 world);
    void setPosition(Vec2 world) { setPosition(Vec3(world, position().z)); }
    void setRotation(float worldDegrees);
    void translate(Vec2 delta) { setPosition(position().xy() + delta); }
    void rotate(float degrees) { store(localRotation_, localRotation_ + degrees); }

    // The object's local right-hand axis in the world: its nose.
    Vec2 right() const;
    Vec2 up() const;

    // Maps a point from this object's space into the world, and back.
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;

  private:
    // The object calls moved() when it changes parent.
    friend class GameObject;

    struct World {
        Vec3 position;
        float rotation = 0.0f;
        Vec3 scale;
    };

    const World& world() const {
        if (stale_) refresh();
        return world_;
    }
    // Works world_ out from the local values and the parent's world values.
    void refresh() const;
    // This transform's world values, and so those of everything below it,
    // are to be worked out again. A stale transform has only stale ones
    // below it, so the walk stops there.
    void moved() {
        if (!stale_) markStale();
    }
    void markStale();
    // The turn of the world rotation, kept until the rotation changes: the
    // children's placements and the axes all turn by it.
    Turn turn() const;
    // Sets a local value; the world values only go stale when a bit of it
    // changes (many objects are put back where they already are every frame).
    template <typename T>
    void store(T& local, T value) {
        if (std::memcmp(&local, &value, sizeof(T)) == 0) return;
        local = value;
        moved();
    }

    GameObject& owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0.0f;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    // Written by reads: objects are only touched from the game thread.
    mutable World world_;
    mutable bool stale_ = true;
    // The turn of a rotation of +0, which turnOf gives as {1, +0}: the
    // default turn, so a fresh transform needs no flag to say it is unknown.
    mutable Turn turn_;
    // The bits of the rotation turn_ was worked out for.
    mutable std::uint32_t turnFor_ = 0;
};

}  // namespace platform
