#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shape.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::Recorder;
using testing_support::TestWorld;

namespace {

// Counts exact matches, so the order of the names matters: the object that was called comes first.
int count(const std::vector<std::string>& calls, const std::string& call) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

struct Scene2 {
    TestWorld world;
    std::vector<std::string> calls;

    // A moving body with a shape, flying at `velocity` with no gravity.
    GameObject& mover(const std::string& name, Vec2 at, Vec2 velocity, bool sensor) {
        GameObject& o = world.scene().createObject(name);
        o.transform().setPosition(at);
        auto& body = o.addComponent<Rigidbody>();
        body.setGravityScale(0.0f);
        body.setVelocity(velocity);
        o.addComponent<Shape>(ShapeDef::circle(0.5f), sensor);
        // The recorder keeps the address of this list, so a Scene2 has to stay where it was built.
        o.addComponent<Recorder>().calls = &calls;
        return o;
    }
    // A fixed box with no body of its own.
    GameObject& wall(const std::string& name, Vec2 at, Vec2 size, bool sensor) {
        GameObject& o = world.scene().createObject(name);
        o.transform().setPosition(at);
        o.addComponent<Shape>(ShapeDef::box(size), sensor);
        o.addComponent<Recorder>().calls = &calls;
        return o;
    }
};

}  // namespace

TEST(Contacts, TriggerBeginsStaysAndEndsForBothObjects) {
    Scene2 s;
    // One sensor of the two is enough to make a contact a trigger. The circle of radius 0.5 meets
    // the zone, which spans -0.5 to 0.5, from x = -1 to x = 1. After two seconds it is at x = 9,
    // well clear.
    s.mover("Missile", {-3.0f, 0.0f}, {6.0f, 0.0f}, true);
    s.wall("Zone", {0.0f, 0.0f}, {1.0f, 4.0f}, false);
    s.world.frames(120);  // two seconds: crosses the zone and leaves it

    EXPECT_EQ(count(s.calls, "Missile triggerEnter Zone"), 1);
    EXPECT_EQ(count(s.calls, "Zone triggerEnter Missile"), 1);
    EXPECT_EQ(count(s.calls, "Missile triggerExit Zone"), 1);
    EXPECT_EQ(count(s.calls, "Zone triggerExit Missile"), 1);
    // Overlapping for 2 units at 6 units/s, about 16 steps of 0.02 s.
    EXPECT_NEAR(count(s.calls, "Missile triggerStay Zone"), 16, 2);
    const auto enter = std::find(s.calls.begin(), s.calls.end(), "Missile triggerEnter Zone");
    const auto stay = std::find(s.calls.begin(), s.calls.end(), "Missile triggerStay Zone");
    const auto exit = std::find(s.calls.begin(), s.calls.end(), "Missile triggerExit Zone");
    EXPECT_LT(enter, stay);
    EXPECT_LT(stay, exit);
    EXPECT_EQ(count(s.calls, "Missile collisionEnter Zone"), 0);
}

TEST(Contacts, SolidShapesCollideAndReportWhileResting) {
    Scene2 s;
    GameObject& crate = s.mover("Crate", {0.0f, 2.0f}, {0.0f, 0.0f}, false);
    // Movers start without gravity, so it is switched back on to let the crate fall.
    crate.getComponent<Rigidbody>()->setGravityScale(1.0f);
    s.wall("Ground", {0.0f, -0.5f}, {10.0f, 1.0f}, false);
    s.world.frames(90);
    EXPECT_EQ(count(s.calls, "Crate collisionEnter Ground"), 1);
    EXPECT_EQ(count(s.calls, "Ground collisionEnter Crate"), 1);
    EXPECT_GT(count(s.calls, "Crate collisionStay Ground"), 20);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);  // resting on the ground

    crate.transform().setPosition(Vec2{0.0f, 5.0f});  // lifted by code
    // Two frames make 0.033 s, enough for at least one physics step to notice that the crate has
    // gone.
    s.world.frames(2);
    EXPECT_EQ(count(s.calls, "Crate collisionExit Ground"), 1);
}

TEST(Contacts, DisablingAShapeEndsItsContactsAndEnablingBeginsThemAgain) {
    Scene2 s;
    GameObject& plane = s.mover("Plane", {0.0f, 0.0f}, {0.0f, 0.0f}, true);
    s.wall("Cloud", {0.0f, 0.0f}, {3.0f, 3.0f}, true);
    s.world.frames(3);
    ASSERT_EQ(count(s.calls, "Plane triggerEnter Cloud"), 1);

    // Neither object moves in this test, so the exit and the second enter can come only from
    // switching the shape.
    plane.getComponent<Shape>()->setEnabled(false);
    s.world.frames(3);
    EXPECT_EQ(count(s.calls, "Plane triggerExit Cloud"), 1);
    EXPECT_EQ(count(s.calls, "Cloud triggerExit Plane"), 1);

    plane.getComponent<Shape>()->setEnabled(true);
    s.world.frames(3);
    EXPECT_EQ(count(s.calls, "Plane triggerEnter Cloud"), 2);
}

TEST(Contacts, HidingOrDestroyingAnObjectEndsItsContactsForTheOther) {
    Scene2 s;
    GameObject& a = s.mover("A", {0.0f, 0.0f}, {0.0f, 0.0f}, true);
    GameObject& b = s.mover("B", {5.0f, 0.0f}, {0.0f, 0.0f}, true);
    // The zone reaches from -10 to 10 and covers both movers, which are 5 apart and do not touch
    // each other.
    s.wall("Zone", {0.0f, 0.0f}, {20.0f, 3.0f}, true);
    s.world.frames(3);
    a.setActive(false);
    // The reference b must not be used after this, so the checks below go by name.
    s.world.scene().destroy(b);
    s.world.frames(1);
    EXPECT_EQ(count(s.calls, "Zone triggerExit A"), 1);
    EXPECT_EQ(count(s.calls, "Zone triggerExit B"), 1);
    EXPECT_EQ(count(s.calls, "B triggerExit Zone"), 0);  // the destroyed one hears nothing
    EXPECT_EQ(s.world.engine.physics().touchingPairs(), 0u);
}

namespace {

// Destroys what it touches and makes a copy of itself, all inside the handler.
class Breaker : public Behaviour {
  public:
    SKYLULL_COMPONENT(Breaker)
    TemplateRef shard;
    bool sawOtherAlive = false;
    void onTriggerEnter(const Contact& c) override {
        // The destroyed object has to outlast this call, since other handlers of the same contact
        // still receive it.
        scene().destroy(c.other);
        // The copy is made from the shard template and appears at this object's own position, so
        // it starts out overlapping it.
        scene().instantiate(shard, gameObject().transform().position());
    }
};
// Runs after Breaker on the same contact.
class Witness : public Behaviour {
  public:
    SKYLULL_COMPONENT(Witness)
    bool sawOtherAlive = false;
    void onTriggerEnter(const Contact& c) override {
        // Either sign will do: the object is not yet marked as destroyed, or the scene can still
        // find it by name.
        sawOtherAlive = !c.other.destroyed() || c.other.scene().find(c.other.name) != nullptr;
    }
};

}  // namespace

TEST(Contacts, DestroyingAndCopyingInsideAHandlerIsSafe) {
    Scene2 s;
    GameObject& hammer = s.mover("Hammer", {-2.0f, 0.0f}, {5.0f, 0.0f}, true);
    hammer.addComponent<Breaker>().shard = makeTemplate(
        "Shard", [](GameObject& root) { root.addComponent<Shape>(ShapeDef::circle(0.2f), true); });
    // Added after Breaker, so that it is called once the glass has already been destroyed by the
    // handler before it.
    auto& witness = hammer.addComponent<Witness>();
    // A Ref turns false once its object is gone, which a plain reference could not show.
    Ref<GameObject> glass(s.wall("Glass", {0.0f, 0.0f}, {0.5f, 0.5f}, true));
    // The hammer's edge meets the glass at x = -0.75, after 1.25 units or a quarter of a second,
    // so most of these frames follow the contact.
    s.world.frames(60);
    EXPECT_TRUE(witness.sawOtherAlive);  // later tests of the same contact still see it
    EXPECT_FALSE(glass);
    EXPECT_NE(s.world.scene().find("Shard(Clone)"), nullptr);
    EXPECT_EQ(count(s.calls, "Hammer triggerExit Glass"), 1);
}

TEST(Contacts, AGrowingShapeKeepsItsContact) {
    Scene2 s;
    GameObject& sphere = s.mover("Sphere", {0.0f, 0.0f}, {0.0f, 0.0f}, true);
    // The box begins at x = 0.95 and the circle ends at 0.5, so they start apart. The radius is
    // half the scale, so they meet at a scale of about 1.9. By the last one, 3.9, the box lies
    // wholly inside the circle, and that must not count as leaving.
    s.wall("Enemy", {1.2f, 0.0f}, {0.5f, 0.5f}, true);
    s.world.frames(2);
    EXPECT_EQ(count(s.calls, "Sphere triggerEnter Enemy"), 0);
    for (int i = 0; i < 30; ++i) {
        const float size = 1.0f + 0.1f * i;
        sphere.transform().setLocalScale({size, size, 1.0f});
        s.world.frames(1);
    }
    EXPECT_EQ(count(s.calls, "Sphere triggerEnter Enemy"), 1);
    EXPECT_EQ(count(s.calls, "Sphere triggerExit Enemy"), 0);
}

TEST(Contacts, LockedBodiesHoldStillUntilUnlocked) {
    Scene2 s;
    GameObject& missile = s.mover("Missile", {0.0f, 0.0f}, {3.0f, 0.0f}, true);
    auto* body = missile.getComponent<Rigidbody>();
    body->lockCompletely();
    // Neither this velocity nor the impulse may move a locked body, so its position is compared
    // exactly.
    body->setVelocity({5.0f, 5.0f});
    body->addImpulse({10.0f, 0.0f});
    s.world.frames(30);
    EXPECT_EQ(missile.transform().position().xy(), Vec2(0.0f, 0.0f));
    body->unlock();
    // One second at 1 unit per second should give y = 1. The tolerance of 0.05 allows for two
    // steps more or less.
    body->setVelocity({0.0f, 1.0f});
    s.world.frames(60);
    EXPECT_NEAR(missile.transform().position().y, 1.0f, 0.05f);
}

// Shapes go one by one while others stay: every survivor still follows its
// object and still meets what flies into it.
TEST(Contacts, ShapesLeftAfterOthersGoStillFollowTheirObjects) {
    Scene2 s;
    std::vector<GameObject*> walls;
    for (int i = 0; i < 5; ++i) {
        walls.push_back(&s.wall("Wall" + std::to_string(i), {10.0f * static_cast<float>(i), 50.0f},
                                {0.5f, 0.5f}, true));
    }
    s.world.frames(1);
    for (int gone : {1, 3}) {
        s.world.scene().destroy(*walls[static_cast<std::size_t>(gone)]);
        s.world.frames(1);
    }
    struct Case {
        int wall;
        float y;
    };
    for (const Case& c : {Case{0, -10.0f}, Case{2, 0.0f}, Case{4, 10.0f}}) {
        const std::string name = "Wall" + std::to_string(c.wall);
        walls[static_cast<std::size_t>(c.wall)]->transform().setPosition(Vec2{0.0f, c.y});
        s.mover("Dart" + std::to_string(c.wall), {-2.0f, c.y}, {5.0f, 0.0f}, true);
    }
    s.world.frames(30);
    for (int wall : {0, 2, 4}) {
        const std::string n = std::to_string(wall);
        EXPECT_EQ(count(s.calls, "Dart" + n + " triggerEnter Wall" + n), 1) << wall;
    }
}

// Pairs that began in the opposite order still stay in the order of their
// shapes' making, every step.
TEST(Contacts, StaysComeInTheOrderTheShapesWereMade) {
    Scene2 s;
    s.wall("Zone", {0.0f, 0.0f}, {40.0f, 4.0f}, true);
    s.mover("Last", {-24.0f, 0.0f}, {12.0f, 0.0f}, true);
    s.mover("Next", {-22.0f, 0.0f}, {6.0f, 0.0f}, true);
    s.mover("First", {0.0f, 0.0f}, {0.0f, 0.0f}, true);
    s.world.frames(60);
    const std::vector<std::string> began(s.calls.begin(), s.calls.end());
    const auto enter = [&](const std::string& name) {
        return std::find(began.begin(), began.end(), "Zone triggerEnter " + name);
    };
    ASSERT_LT(enter("First"), enter("Next"));
    ASSERT_LT(enter("Next"), enter("Last"));

    s.calls.clear();
    s.world.frames(30);
    std::vector<std::string> stays;
    for (const std::string& call : s.calls) {
        if (call.rfind("Zone triggerStay ", 0) == 0) stays.push_back(call.substr(17));
    }
    ASSERT_GE(stays.size(), 30u);
    ASSERT_EQ(stays.size() % 3, 0u);
    for (std::size_t i = 0; i < stays.size(); ++i) {
        EXPECT_EQ(stays[i], (std::vector<std::string>{"Last", "Next", "First"}[i % 3])) << i;
    }
}

namespace {
// Hears how often a solid contact stays.
class StayCounter : public Behaviour {
  public:
    SKYLULL_COMPONENT(StayCounter)
    int stays = 0;
    void onCollisionStay(const Contact&) override { ++stays; }
};
// Has contact calls, but not the stay ones.
class EnterCounter : public Behaviour {
  public:
    SKYLULL_COMPONENT(EnterCounter)
    int enters = 0;
    void onCollisionEnter(const Contact&) override { ++enters; }
};
}  // namespace

// A crate resting on a ledge: its stays reach a stay handler wherever it sits
// (beside behaviours without one, on the object carrying the body of a
// child's shape, on both of those, or added while the two already touch), and
// only while it is enabled.
TEST(Contacts, StaysReachEveryStayHandlerThatCanHearThem) {
    enum class Where {
        BesideOthers,
        OnTheBodyOfAChildShape,
        OnTheChildAndItsBody,
        AddedWhileTouching,
        Disabled
    };
    struct Case {
        const char* name;
        Where where;
        bool hears;
    };
    for (const Case& c :
         {Case{"beside others", Where::BesideOthers, true},
          Case{"on the body of a child's shape", Where::OnTheBodyOfAChildShape, true},
          Case{"on the child and its body", Where::OnTheChildAndItsBody, true},
          Case{"added while touching", Where::AddedWhileTouching, true},
          Case{"disabled", Where::Disabled, false}}) {
        TestWorld world;
        GameObject& ledge = world.scene().createObject("Ledge");
        ledge.transform().setPosition(Vec2{0.0f, -0.5f});
        ledge.addComponent<Shape>(ShapeDef::box({10.0f, 1.0f}), false);
        GameObject& crate = world.scene().createObject("Crate");
        crate.transform().setPosition(Vec2{0.0f, 0.6f});
        crate.addComponent<Rigidbody>();
        GameObject* shapeOwner = &crate;
        StayCounter* hullCounter = nullptr;
        if (c.where == Where::OnTheBodyOfAChildShape || c.where == Where::OnTheChildAndItsBody) {
            shapeOwner = &world.scene().createObject("Hull");
            shapeOwner->setParent(&crate);
            shapeOwner->addComponent<EnterCounter>();
            if (c.where == Where::OnTheChildAndItsBody) {
                hullCounter = &shapeOwner->addComponent<StayCounter>();
            }
        }
        shapeOwner->addComponent<Shape>(ShapeDef::box({1.0f, 1.0f}), false);
        auto& enters = crate.addComponent<EnterCounter>();
        StayCounter* counter = nullptr;
        if (c.where != Where::AddedWhileTouching) {
            counter = &crate.addComponent<StayCounter>();
            counter->enabled = c.where != Where::Disabled;
        }
        world.frames(30);
        if (c.where == Where::AddedWhileTouching) {
            counter = &crate.addComponent<StayCounter>();
            world.frames(30);
        }
        EXPECT_EQ(enters.enters, 1) << c.name;
        EXPECT_EQ(counter->stays > 10, c.hears) << c.name << " " << counter->stays;
        if (hullCounter) {
            EXPECT_EQ(hullCounter->stays, counter->stays) << c.name;
        }
    }
}
