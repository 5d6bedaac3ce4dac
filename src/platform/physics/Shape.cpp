#include "platform/physics/Shape.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Box2dTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

namespace {

// Twice the signed area of the triangle o, a, b, positive for a left turn: (0, 0), (1, 0), (0, 1)
// gives 1.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Convex hull, counter-clockwise, without points closer than Box2D can weld.
std::vector<Vec2> convexHull(std::vector<Vec2> points) {
    // Sorting by x, then y, lets one pass build the lower chain and a pass back build the upper
    // one. Popping on a cross product of zero also drops points on a straight edge and duplicates.
    std::sort(points.begin(), points.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    std::vector<Vec2> hull(2 * points.size());
    std::size_t k = 0;
    for (const Vec2 p : points) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    // t keeps the way back from popping corners of the finished lower chain.
    for (std::size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0.0f) --k;
        hull[k++] = points[i - 1];
    }
    // The way back ends on the starting point, so the last entry is a repeat. For a unit square k
    // ends at 5 and four corners remain.
    hull.resize(k > 0 ? k - 1 : 0);
    return hull;
}

// Box2D holds at most b2_maxPolygonVertices corners: drop the corners that
// add the least area until the outline fits.
void reduceTo(std::vector<Vec2>& hull, std::size_t limit) {
    while (hull.size() > limit) {
        std::size_t weakest = 0;
        float least = INFINITY;
        for (std::size_t i = 0; i < hull.size(); ++i) {
            const Vec2 prev = hull[(i + hull.size() - 1) % hull.size()];
            const Vec2 next = hull[(i + 1) % hull.size()];
            // This is twice the triangle's area, which is enough for comparing. It is worked out
            // afresh each round, because removing a corner changes the triangles of its
            // neighbours.
            const float area = std::abs(cross(prev, hull[i], next));
            if (area < least) {
                least = area;
                weakest = i;
            }
        }
        hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(weakest));
    }
}

float hullArea(const std::vector<Vec2>& hull) {
    float area = 0.0f;
    // A fan of triangles from the first corner; a 2 by 2 square sums to 8, halved to 4. Fewer than
    // three points give 0, and writing i + 1 avoids unsigned wrap-around on an empty hull.
    for (std::size_t i = 1; i + 1 < hull.size(); ++i) area += cross(hull[0], hull[i], hull[i + 1]);
    return area * 0.5f;
}

// The smallest outline Box2D accepts, for shapes scaled down to nothing.
constexpr float kTinySize = 4.0f * b2_linearSlop;

}  // namespace

ShapeDef ShapeDef::box(Vec2 size, Vec2 offset) {
    ShapeDef g;
    g.kind = Kind::Box;
    g.size = size;
    g.offset = offset;
    return g;
}

ShapeDef ShapeDef::circle(float radius, Vec2 offset) {
    ShapeDef g;
    g.kind = Kind::Circle;
    g.radius = radius;
    g.offset = offset;
    return g;
}

ShapeDef ShapeDef::polygon(std::vector<Vec2> points) {
    ShapeDef g;
    g.kind = Kind::Polygon;
    g.points = std::move(points);
    return g;
}

Shape::Shape(ShapeDef geometry, bool sensor, ShapeMaterial material)
    : geometry_(std::move(geometry)), sensor_(sensor), material_(material) {}

void Shape::onAttach() {
    PhysicsWorld& physics = PhysicsWorld::of(scene());
    serial_ = physics.nextSerial();
    physics.addShape(*this);
    build();
}

void Shape::onDetach() {
    release();
    PhysicsWorld::of(scene()).removeShape(*this);
}

void Shape::build() {
    PhysicsWorld& physics = PhysicsWorld::of(scene());
    rigidbody_ = nullptr;
    // Starts at the object itself, so its own rigid body wins over one on a parent.
    for (GameObject* o = &gameObject(); o && !rigidbody_; o = o->parent()) {
        rigidbody_ = o->getComponent<Rigidbody>();
    }
    if (rigidbody_) {
        body_ = rigidbody_->body();
    } else {
        const Transform& t = gameObject().transform();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(t.position().x, t.position().y);
        def.angle = toRadians(t.rotation());
        def.enabled = gameObject().activeInHierarchy();
        ownBody_ = physics.world().CreateBody(&def);
        body_ = ownBody_;
    }

    b2FixtureDef def;
    def.density = material_.density;
    def.friction = material_.friction;
    def.restitution = material_.restitution;
    def.isSensor = sensor_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    b2CircleShape circle;
    b2PolygonShape polygon;
    // Both outlines are locals; that is enough because CreateFixture clones the shape it is given.
    def.shape = geometry_.kind == ShapeDef::Kind::Circle ? static_cast<b2Shape*>(&circle)
                                                         : static_cast<b2Shape*>(&polygon);
    // A placeholder outline; syncGeometry writes the real one below.
    polygon.SetAsBox(kTinySize, kTinySize);
    circle.m_radius = kTinySize;
    fixture_ = body_->CreateFixture(&def);
    // NaN equals nothing, not even itself, so syncGeometry cannot take its early return and writes
    // the real outline.
    builtScale_ = {NAN, NAN, NAN};
    syncGeometry();
    applyFilter();
}

void Shape::release() {
    // With a body of its own the fixture goes when that body is destroyed, so it is destroyed
    // singly only on a shared rigid body.
    if (fixture_ && body_ && !ownBody_) body_->DestroyFixture(fixture_);
    if (ownBody_) PhysicsWorld::of(scene()).world().DestroyBody(ownBody_);
    // Removing a fixture makes Box2D recompute the body's mass, so the set mass is put back.
    if (rigidbody_ && rigidbody_->body()) rigidbody_->applyMass();
    fixture_ = nullptr;
    ownBody_ = nullptr;
    body_ = nullptr;
    rigidbody_ = nullptr;
}

void Shape::syncGeometry() {
    if (!fixture_) return;
    const Transform& t = gameObject().transform();
    const Vec3 scale = t.lossyScale();
    // Where this object sits on its body (zero when the body is its own).
    Vec2 offset;
    float angle = 0.0f;
    if (rigidbody_ && &rigidbody_->gameObject() != &gameObject()) {
        const Transform& bt = rigidbody_->gameObject().transform();
        // Turns the world-space distance into the body's frame. With the body at (10, 0) rotated
        // by 90 degrees and the child at (10, 2), the difference (0, 2) becomes (2, 0).
        offset = rotated(t.position().xy() - bt.position().xy(), -bt.rotation());
        angle = t.rotation() - bt.rotation();
    }
    if (scale == builtScale_ && offset == builtOffset_ && angle == builtAngle_) return;
    builtScale_ = scale;
    builtOffset_ = offset;
    builtAngle_ = angle;

    // Scales, then turns, then shifts: (1, 0) with scale (2, 1), angle 90 and offset (5, 0) goes
    // to (2, 0), (0, 2) and finally (5, 2).
    auto place = [&](Vec2 p) { return offset + rotated({p.x * scale.x, p.y * scale.y}, angle); };
    b2Shape* shape = fixture_->GetShape();
    if (geometry_.kind == ShapeDef::Kind::Circle) {
        auto* circle = static_cast<b2CircleShape*>(shape);
        const Vec2 centre = place(geometry_.offset);
        circle->m_p.Set(centre.x, centre.y);
        // A circle cannot become an ellipse, so the larger axis decides: radius 0.5 at scale (2,
        // 3) becomes 1.5.
        const float s = std::max(std::abs(scale.x), std::abs(scale.y));
        circle->m_radius = std::max(geometry_.radius * s, kTinySize);
    } else {
        std::vector<Vec2> corners;
        if (geometry_.kind == ShapeDef::Kind::Box) {
            const Vec2 h = geometry_.size * 0.5f;
            for (const Vec2 c :
                 {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}}) {
                corners.push_back(place(geometry_.offset + c));
            }
        } else {
            for (const Vec2 p : geometry_.points) corners.push_back(place(geometry_.offset + p));
        }
        // A negative scale mirrors the outline and reverses its direction; the hull restores
        // counter-clockwise order.
        std::vector<Vec2> hull = convexHull(corners);
        reduceTo(hull, b2_maxPolygonVertices);
        auto* polygon = static_cast<b2PolygonShape*>(shape);
        if (hull.size() < 3 || hullArea(hull) < kTinySize * kTinySize) {
            // Zero scale flattens a good outline too, so the warning is kept for polygons whose
            // scale is not zero.
            if (geometry_.kind == ShapeDef::Kind::Polygon && scale.x != 0.0f && scale.y != 0.0f) {
                Log::warning("Shape on \"" + gameObject().name +
                             "\" has no area; using a tiny box instead.");
            }
            const Vec2 centre = place(geometry_.offset);
            polygon->SetAsBox(kTinySize, kTinySize, {centre.x, centre.y}, 0.0f);
        } else {
            std::vector<b2Vec2> points;
            for (const Vec2 p : hull) points.emplace_back(p.x, p.y);
            polygon->Set(points.data(), static_cast<int>(points.size()));
        }
    }
    // Same pose again: Box2D refreshes the shape's bounds and finds new overlaps.
    body_->SetTransform(body_->GetPosition(), body_->GetAngle());
    // The new outline changes how mass is spread, so the inertia is rescaled; the total stays as
    // set.
    if (rigidbody_) rigidbody_->applyMass();
}

void Shape::setSensor(bool sensor) {
    sensor_ = sensor;
    // Pairs already touching keep the kind they began with. Without a fixture, the flag waits for
    // the next build.
    if (fixture_) fixture_->SetSensor(sensor);
}

void Shape::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    applyFilter();
}

void Shape::applyFilter() {
    if (!fixture_) return;
    b2Filter filter;
    const bool on = enabled_ && gameObject().activeInHierarchy();
    // With no category and no mask bits, the filter matches no other fixture.
    filter.categoryBits = on ? material_.category : 0;
    filter.maskBits = on ? material_.mask : 0;
    fixture_->SetFilterData(filter);
}

void Shape::describe(Description& out) const {
    out.field("enabled", enabled_);
    out.field("isTrigger", sensor_);
}

}  // namespace platform
