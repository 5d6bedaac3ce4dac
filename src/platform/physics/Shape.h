// A contact shape: box, circle or convex polygon, solid or a sensor (trigger).
// It joins the rigid body on its object or the nearest parent with one; with
// no body above it, it is a fixed shape that follows its object. Its size
// follows the object's scale.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Collider.h"
#include "platform/core/Math.h"
#include "platform/physics/Box2dHandle.h"

namespace platform {

class Rigidbody;

struct ShapeDef {
    enum class Kind { Box, Circle, Polygon };
    Kind kind = Kind::Box;
    Vec2 size{1.0f, 1.0f};     // box: full width and height
    float radius = 0.5f;       // circle
    std::vector<Vec2> points;  // polygon: convex outline (its hull is used), 3 to 8 points
    Vec2 offset;               // centre in the object's space

    static ShapeDef box(Vec2 size, Vec2 offset = {});
    static ShapeDef circle(float radius, Vec2 offset = {});
    static ShapeDef polygon(std::vector<Vec2> points);
};

struct ShapeMaterial {
    float density = 1.0f;
    float friction = 0.3f;
    float restitution = 0.0f;
    std::uint16_t category = 0x0001;
    std::uint16_t mask = 0xFFFF;
};

class Shape : public Collider {
  public:
    SKYLULL_COMPONENT(Shape)

    Shape(ShapeDef geometry, bool sensor, ShapeMaterial material = {});

    bool isSensor() const { return sensor_; }
    void setSensor(bool sensor);
    // A disabled shape touches nothing; its contacts end at the next step.
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;
    const ShapeDef& geometry() const { return geometry_; }

    Rigidbody* attachedRigidbody() const { return rigidbody_; }
    // Creation order number; contact reports use it for a stable order.
    std::uint64_t serial() const { return serial_; }

    void describe(Description& out) const override;

  protected:
    void onAttach() override;
    void onDetach() override;

  private:
    friend class PhysicsWorld;
    void build();
    void release();
    void applyFilter();
    // Rewrites the fixture's outline when the object's scale or its place on
    // the body changed, keeping the fixture (and so its contacts).
    void syncGeometry();
    void fixtureGone() { fixture_ = nullptr; }

    ShapeDef geometry_;
    bool sensor_;
    bool enabled_ = true;
    ShapeMaterial material_;
    std::uint64_t serial_ = 0;
    // Where the world lists this shape.
    std::size_t slot_ = 0;
    Rigidbody* rigidbody_ = nullptr;
    BodyHandle body_;     // the body the fixture is on
    BodyHandle ownBody_;  // a fixed body of our own when no rigid body is above
    FixtureHandle fixture_;
    Vec3 builtScale_;
    Vec2 builtOffset_;
    float builtAngle_ = 0.0f;
};

}  // namespace platform
