#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Box2dTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shape.h"
#include "platform/physics/WheelJoint.h"

namespace platform {

namespace {
// Shape::build stores a Shape address as an integer here, so the cast must name exactly that type.
// A fixture without user data yields null.
Shape* shapeOf(b2Fixture* fixture) {
    return reinterpret_cast<Shape*>(fixture->GetUserData().pointer);
}
Vec2 toVec(const b2Vec2& v) {
    return {v.x, v.y};
}

// The tolerance grows with the first argument: 0.00001 around 0, but 0.001 around 99. This absorbs
// the rounding of large coordinates and of conversions between degrees and radians.
bool near(float a, float b) {
    return std::abs(a - b) <= 1e-5f * (1.0f + std::abs(a));
}
}  // namespace

class PhysicsWorld::Listener : public b2ContactListener, public b2DestructionListener {
  public:
    explicit Listener(PhysicsWorld& world) : world_(world) {}

    void BeginContact(b2Contact* contact) override { report(contact, true); }
    void EndContact(b2Contact* contact) override { report(contact, false); }

    // Box2D calls SayGoodbye only for joints and fixtures that die along with their body, not for
    // those destroyed directly. The component must hear of it, or it would keep a pointer to freed
    // memory.
    void SayGoodbye(b2Joint* joint) override {
        if (auto* w = reinterpret_cast<WheelJoint*>(joint->GetUserData().pointer)) w->jointGone();
    }
    void SayGoodbye(b2Fixture* fixture) override {
        if (Shape* s = shapeOf(fixture)) s->fixtureGone();
    }

  private:
    void report(b2Contact* contact, bool begin) {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        Shape* a = shapeOf(fa);
        Shape* b = shapeOf(fb);
        if (!a || !b) return;
        Event event{begin, a, b, {}, {}};
        // Sensors have no contact points, and an ending contact no longer has useful ones, so both
        // take the midpoint of the two body positions: (0, 0) and (4, 2) give (2, 1).
        if (begin && !fa->IsSensor() && !fb->IsSensor()) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            event.normal = toVec(manifold.normal);
            event.point =
                contact->GetManifold()->pointCount > 0
                    ? toVec(manifold.points[0])
                    : (toVec(fa->GetBody()->GetPosition()) + toVec(fb->GetBody()->GetPosition())) *
                          0.5f;
        } else {
            event.point =
                (toVec(fa->GetBody()->GetPosition()) + toVec(fb->GetBody()->GetPosition())) * 0.5f;
        }
        // The world is locked during this callback, so handlers that create or destroy bodies
        // cannot run here; the event waits in pending_.
        world_.queue(event);
    }

    PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene),
      listener_(std::make_unique<Listener>(*this)),
      world_(std::make_unique<Box2dWorld>(b2Vec2(kDefaultGravity.x, kDefaultGravity.y))) {
    // Box2D keeps only raw pointers to the listener. listener_ is declared before world_, so it is
    // destroyed after it.
    world_->SetContactListener(listener_.get());
    world_->SetDestructionListener(listener_.get());
    // Sleeping bodies keep stale contacts when code moves them or their
    // neighbours; the game has few bodies, so they all stay awake.
    world_->SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() {
    // Components are gone by now; nobody is left to tell about ending contacts.
    world_->SetContactListener(nullptr);
    world_->SetDestructionListener(nullptr);
}

PhysicsWorld& PhysicsWorld::of(const Scene& scene) {
    if (PhysicsWorld* world = scene.findPart<PhysicsWorld>()) return *world;
    throw std::logic_error("scene \"" + scene.name() + "\" has no physics world");
}

int PhysicsWorld::bodyCount() const {
    return world_->GetBodyCount();
}

void PhysicsWorld::step(float seconds) {
    syncBeforeStep();
    // Counted before delivery, so a pair that begins in step 7 is stamped 7, gets no stay call in
    // that step and gets its first one in step 8.
    ++stepCount_;
    world_->Step(seconds, kVelocityIterations, kPositionIterations);
    syncAfterStep();
    deliverQueue();
    deliverStays();
    // Stay handlers may have ended contacts, for example by hiding objects; this second pass
    // delivers those exits within the same step.
    deliverQueue();
}

void PhysicsWorld::deliverPending() {
    deliverQueue();
    // Pairs whose shape lost its fixture without an end report (it never
    // touched as far as Box2D knew) must not outlive the shape.
    touching_.dropIf([](const Touch& t) { return !t.a->fixture_ || !t.b->fixture_; });
}

void PhysicsWorld::addShape(Shape& shape) {
    shape.slot_ = shapes_.size();
    shapes_.push_back(&shape);
}

void PhysicsWorld::removeShape(Shape& shape) {
    shapes_[shape.slot_] = nullptr;
    shapeGaps_ = true;
}

void PhysicsWorld::closeShapeGaps() {
    if (!shapeGaps_) return;
    shapeGaps_ = false;
    std::erase(shapes_, nullptr);
    for (std::size_t i = 0; i < shapes_.size(); ++i) shapes_[i]->slot_ = i;
}

void PhysicsWorld::syncBeforeStep() {
    closeShapeGaps();
    for (WheelJoint* j : joints_) j->ensureJoint();
    for (Rigidbody* r : bodies_) {
        b2Body* body = r->body_;
        const Transform& t = r->gameObject().transform();
        const Vec2 p = t.position().xy();
        const float angle = t.rotation();
        const bool moved = !near(p.x, r->syncedPosition_.x) || !near(p.y, r->syncedPosition_.y) ||
                           !near(angle, r->syncedRotation_);
        if (moved) {
            body->SetTransform({p.x, p.y}, toRadians(angle));
            r->syncedPosition_ = p;
            r->syncedRotation_ = angle;
            if (r->locked_) {
                r->lockedPosition_ = p;
                r->lockedAngle_ = toRadians(angle);
            }
        }
        if (r->locked_) {
            body->SetLinearVelocity({0.0f, 0.0f});
            body->SetAngularVelocity(0.0f);
        }
    }
    for (Shape* s : shapes_) {
        s->syncGeometry();
        if (!s->ownBody_) continue;
        const Transform& t = s->gameObject().transform();
        const Vec2 p = t.position().xy();
        const b2Vec2& bp = s->ownBody_->GetPosition();
        const float angle = toRadians(t.rotation());
        if (!near(p.x, bp.x) || !near(p.y, bp.y) || !near(angle, s->ownBody_->GetAngle())) {
            s->ownBody_->SetTransform({p.x, p.y}, angle);
        }
    }
}

void PhysicsWorld::syncAfterStep() {
    for (Rigidbody* r : bodies_) {
        b2Body* body = r->body_;
        // The step does not move static or disabled bodies, so their objects keep the pose they
        // have.
        if (body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
        // Undoes whatever gravity or a push did to a locked body during the step, before its pose
        // reaches the object.
        if (r->locked_) {
            body->SetTransform({r->lockedPosition_.x, r->lockedPosition_.y}, r->lockedAngle_);
            body->SetLinearVelocity({0.0f, 0.0f});
            body->SetAngularVelocity(0.0f);
        }
        const Vec2 p = toVec(body->GetPosition());
        const float angle = toDegrees(body->GetAngle());
        Transform& t = r->gameObject().transform();
        t.setPosition(Vec3(p, t.position().z));
        t.setRotation(angle);
        // Read back from the transform instead of from p and angle, so that a difference
        // introduced by storing the pose is not taken for a move by code at the next step.
        r->syncedPosition_ = t.position().xy();
        r->syncedRotation_ = t.rotation();
    }
}

void PhysicsWorld::deliverQueue() {
    while (!pending_.empty()) {
        std::vector<Event> events;
        // Handlers can queue new events while these are delivered. Swapping the list out keeps the
        // loop's iterators valid, and the outer loop picks up the new ones.
        events.swap(pending_);
        for (const Event& e : events) deliver(e);
    }
}

void PhysicsWorld::deliver(const Event& event) {
    Shape* a = event.a;
    Shape* b = event.b;
    Vec2 normal = event.normal;
    if (b->serial_ < a->serial_) {
        std::swap(a, b);
        normal = -normal;
    }
    if (event.begin) {
        const bool trigger = a->sensor_ || b->sensor_;
        touching_.begin({a->serial_, b->serial_, a, b, trigger, stepCount_});
        notifyPair<Call::Enter>(*a, *b, trigger, event.point, normal);
        return;
    }
    const Touch* touch = touching_.find(a->serial_, b->serial_);
    if (!touch) return;
    const bool trigger = touch->trigger;
    touching_.end(a->serial_, b->serial_);
    notifyPair<Call::Exit>(*a, *b, trigger, event.point, normal);
}

void PhysicsWorld::deliverStays() {
    // Handlers can end contacts (hiding objects) but that only queues reports,
    // so the list does not change under this loop.
    touching_.walk([this](const Touch& touch) {
        if (touch.sinceStep >= stepCount_) return;
        const Vec2 mid =
            (toVec(touch.a->body_->GetPosition()) + toVec(touch.b->body_->GetPosition())) * 0.5f;
        notifyPair<Call::Stay>(*touch.a, *touch.b, touch.trigger, mid, {});
    });
}

template <PhysicsWorld::Call call>
void PhysicsWorld::notifyPair(Shape& a, Shape& b, bool trigger, Vec2 point, Vec2 normal) {
    // A shape that is already gone (its object is being destroyed) hears nothing.
    if (a.fixture_) notify<call>(a, b, trigger, point, normal);
    if (b.fixture_) notify<call>(b, a, trigger, point, -normal);
}

template <PhysicsWorld::Call call>
void PhysicsWorld::notify(Shape& own, Shape& other, bool trigger, Vec2 point, Vec2 normal) {
    GameObject& object = own.gameObject();
    // A shape on a child also reports to the object that carries its body.
    GameObject* bodyObject = own.rigidbody_ ? &own.rigidbody_->gameObject() : nullptr;
    if (bodyObject == &object) bodyObject = nullptr;
    // Stays come every step for every touching pair, and most behaviours have
    // no stay call: the contact is only made once a behaviour hears it.
    std::optional<Contact> contact;
    for (GameObject* target : {&object, bodyObject}) {
        if (!target) continue;
        const auto& behaviours = target->behaviours();
        // By index: a handler may add components to its own object.
        for (std::size_t i = 0; i < behaviours.size(); ++i) {
            Behaviour* b = behaviours[i];
            if (!b->enabled || !b->started()) continue;
            if constexpr (call == Call::Stay) {
                if (!b->hearsStay(trigger)) continue;
            }
            if (!contact) {
                Vec2 relative;
                if (other.body_ && own.body_) {
                    relative = toVec(other.body_->GetLinearVelocity()) -
                               toVec(own.body_->GetLinearVelocity());
                }
                contact.emplace(Contact{other.gameObject(), other, own, point, normal, relative});
            }
            if constexpr (call == Call::Enter) {
                trigger ? b->onTriggerEnter(*contact) : b->onCollisionEnter(*contact);
            } else if constexpr (call == Call::Stay) {
                trigger ? b->onTriggerStay(*contact) : b->onCollisionStay(*contact);
            } else {
                trigger ? b->onTriggerExit(*contact) : b->onCollisionExit(*contact);
            }
        }
    }
}

void PhysicsWorld::reattach(GameObject& root) {
    std::vector<Shape*> shapes;
    root.getComponentsInChildren(shapes);
    for (Shape* s : shapes) {
        // Release must come first, because build overwrites the handles that release needs to
        // destroy the old fixture. Contacts of the old fixture end, and touching pairs begin again
        // with the new one.
        s->release();
        s->build();
    }
}

void PhysicsWorld::refreshActive(GameObject& root) {
    std::vector<Rigidbody*> bodies;
    root.getComponentsInChildren(bodies);
    for (Rigidbody* r : bodies) r->body_->SetEnabled(r->gameObject().activeInHierarchy());
    std::vector<Shape*> shapes;
    root.getComponentsInChildren(shapes);
    for (Shape* s : shapes) {
        if (s->ownBody_) s->ownBody_->SetEnabled(s->gameObject().activeInHierarchy());
        // A hidden child may sit on a body whose object is still shown. That body stays enabled,
        // so the shape has to be silenced through its filter.
        s->applyFilter();
    }
}

}  // namespace platform
