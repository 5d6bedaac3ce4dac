// Every engine owns the game's random generator, so a seed given to one run
// never leaks into another and tests need not reset anything.
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Takes one draw in its first update.
class Drawer : public Behaviour {
  public:
    SKYLULL_COMPONENT(Drawer)

    int drawn = -1;
    void update() override {
        if (drawn < 0) drawn = random().range(0, 1000000);
    }
};

}  // namespace

TEST(EngineRandom, StartsAtSeedZeroAndASeedReachesOnlyItsOwnEngine) {
    Engine seeded;
    Engine untouched;
    seeded.random().seed(77);
    Random mirror(77);
    Random zero(0);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(seeded.random().range(0, 1000000), mirror.range(0, 1000000));
        EXPECT_EQ(untouched.random().range(0, 1000000), zero.range(0, 1000000));
    }
}

TEST(EngineRandom, BehavioursDrawFromTheEngineThatRunsThem) {
    Drawer* drawer = nullptr;
    TestWorld world([&](Scene& s) { drawer = &s.createObject("Drawer").addComponent<Drawer>(); });
    world.engine.random().seed(5);
    world.frames(1);
    Random mirror(5);
    EXPECT_EQ(drawer->drawn, mirror.range(0, 1000000));
    EXPECT_EQ(world.engine.random().range(0, 1000000), mirror.range(0, 1000000));
}
