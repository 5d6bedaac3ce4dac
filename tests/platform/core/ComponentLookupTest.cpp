#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Partner.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// An interface that is not a component, looked up the way game code looks up
// the player's view.
class Steerable {
  public:
    virtual ~Steerable() = default;
    virtual int heading() const = 0;
};

class Throttle : public Behaviour {
  public:
    SKYLULL_COMPONENT(Throttle)
};

class Wing : public Behaviour, public Steerable {
  public:
    SKYLULL_COMPONENT(Wing)
    explicit Wing(int h) : h_(h) {}
    int heading() const override { return h_; }

  private:
    int h_;
};

class Flap : public Wing {
  public:
    SKYLULL_COMPONENT(Flap)
    using Wing::Wing;
};

}  // namespace

TEST(ComponentLookup, FindsTheFirstMatchByClassBaseOrInterfaceAndSeesLaterAdditions) {
    TestWorld world;
    GameObject& plane = world.scene().createObject("Plane");
    plane.addComponent<Throttle>();

    // Misses first, so a remembered "none" has to give way to what is added.
    EXPECT_EQ(plane.getComponent<Steerable>(), nullptr);
    EXPECT_EQ(plane.getComponent<Wing>(), nullptr);
    EXPECT_EQ(plane.getComponent<Flap>(), nullptr);

    Flap& flap = plane.addComponent<Flap>(1);
    EXPECT_EQ(plane.getComponent<Flap>(), &flap);
    EXPECT_EQ(plane.getComponent<Wing>(), &flap);
    ASSERT_NE(plane.getComponent<Steerable>(), nullptr);
    EXPECT_EQ(plane.getComponent<Steerable>()->heading(), 1);

    // A second match added later never displaces the first.
    Wing& wing = plane.addComponent<Wing>(2);
    EXPECT_EQ(plane.getComponent<Wing>(), &flap);
    EXPECT_EQ(plane.getComponent<Steerable>()->heading(), 1);
    EXPECT_EQ(plane.getComponent<const Wing>(), &flap);

    // Each object answers for itself.
    GameObject& other = world.scene().createObject("Other");
    other.addComponent<Wing>(3);
    EXPECT_EQ(other.getComponent<Flap>(), nullptr);
    EXPECT_EQ(other.getComponent<Steerable>()->heading(), 3);
    EXPECT_NE(other.getComponent<Wing>(), &wing);
    EXPECT_EQ(plane.getComponent<Behaviour>(), plane.getComponent<Throttle>());
}

TEST(ComponentLookup, APartnerFollowsItsObjectAndNeverOutlivesIt) {
    TestWorld world;
    Partner<Steerable> partner;
    EXPECT_EQ(partner.on(nullptr), nullptr);

    GameObject& first = world.scene().createObject("First");
    EXPECT_EQ(partner.on(&first), nullptr);
    first.addComponent<Wing>(1);  // gained after a miss
    ASSERT_NE(partner.on(&first), nullptr);
    EXPECT_EQ(partner.on(&first)->heading(), 1);

    GameObject& second = world.scene().createObject("Second");
    second.addComponent<Wing>(2);
    EXPECT_EQ(partner.on(&second)->heading(), 2);
    EXPECT_EQ(partner.on(&first)->heading(), 1);

    // Once the remembered object is gone, whatever is asked about next is
    // looked up afresh, even an object that took over its memory.
    world.scene().destroy(first);
    world.frames(1);
    GameObject& third = world.scene().createObject("Third");
    EXPECT_EQ(partner.on(&third), nullptr);
    third.addComponent<Flap>(3);
    EXPECT_EQ(partner.on(&third)->heading(), 3);
}
