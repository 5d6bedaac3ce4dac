// The Box2D world of one scene. Contacts are collected while Box2D steps and
// delivered after the step (never inside it) to the behaviours of both
// objects: begin, then stay for pairs that touched before this step, and end.
// Contacts that end outside a step (a body hidden or destroyed) are delivered
// at the next delivery point, while both objects are still in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/ScenePart.h"
#include "platform/physics/Box2dHandle.h"
#include "platform/physics/TouchingPairs.h"

namespace platform {

class GameObject;
class Rigidbody;
class Scene;
class Shape;
class WheelJoint;

class PhysicsWorld : public ScenePart {
  public:
    // World gravity, used by bodies with a gravity scale above 0 (the jeeps);
    // flying things set their gravity scale to 0 and fly by their own rules.
    static constexpr Vec2 kDefaultGravity{0.0f, -9.81f};
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit PhysicsWorld(Scene& scene);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    // The world of `scene`; every scene the engine builds has one (throws
    // std::logic_error for a scene without).
    static PhysicsWorld& of(const Scene& scene);

    Scene& scene() const { return scene_; }

    // Moves bodies that code moved, steps Box2D, moves objects to their
    // bodies, then delivers this step's contacts.
    void step(float seconds);
    // Delivers contacts reported outside a step.
    void deliverPending();

    // The shapes below `root` find their rigid body again (a body was added
    // or the object moved to another parent).
    void reattach(GameObject& root);
    // Bodies and shapes below `root` follow its shown flag.
    void refreshActive(GameObject& root);

    void shownChanged(GameObject& object) override { refreshActive(object); }
    void parentChanged(GameObject& object) override {
        reattach(object);
        refreshActive(object);
    }
    void componentsReleased() override { deliverPending(); }

    int bodyCount() const;
    std::size_t touchingPairs() const { return touching_.size(); }
    std::uint64_t stepCount() const { return stepCount_; }

  private:
    friend class Rigidbody;
    friend class Shape;
    friend class WheelJoint;
    friend struct Box2dAccess;
    class Listener;

    Box2dWorld& world() { return *world_; }

    struct Event {
        bool begin;
        Shape* a;
        Shape* b;
        Vec2 point;
        Vec2 normal;  // from a toward b
    };
    enum class Call { Enter, Stay, Exit };

    void addShape(Shape& shape);
    void removeShape(Shape& shape);
    void closeShapeGaps();
    void syncBeforeStep();
    void syncAfterStep();
    void deliverQueue();
    void deliverStays();
    void deliver(const Event& event);
    // Tells both shapes' behaviours (those with a stay call of their own, for
    // a stay) of the pair's `call`.
    template <Call call>
    void notifyPair(Shape& a, Shape& b, bool trigger, Vec2 point, Vec2 normal);
    template <Call call>
    void notify(Shape& own, Shape& other, bool trigger, Vec2 point, Vec2 normal);
    void queue(const Event& event) { pending_.push_back(event); }
    std::uint64_t nextSerial() { return ++serials_; }

    Scene& scene_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<Box2dWorld> world_;
    std::vector<Rigidbody*> bodies_;
    // In creation order. A shape that goes leaves an empty slot, closed at
    // the next step: a pile of planes loses several a frame, and a search of
    // thousands of shapes for each cost more than the step's own walk.
    std::vector<Shape*> shapes_;
    bool shapeGaps_ = false;
    std::vector<WheelJoint*> joints_;
    std::vector<Event> pending_;
    TouchingPairs touching_;
    std::uint64_t stepCount_ = 0;
    std::uint64_t serials_ = 0;
};

}  // namespace platform
