/*
 * Times coroutine waits by the frame in which they resume. Waiter starts its sequence from
 * start(), so the sequence begins in the first frame run, and fields set right after
 * addComponent() still count. The tests then run an exact number of frames and read back the
 * recorded frame numbers.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

class Waiter : public Behaviour {
  public:
    SKYLULL_COMPONENT(Waiter)

    std::vector<std::uint64_t> resumedAt;  // frame numbers
    double seconds = 1.0;
    bool real = false;

    void start() override { startSequence(run()); }

    Sequence run() {
        // Only the first wait can run on real time; the second is always in game time.
        co_await (real ? waitRealSeconds(seconds) : waitSeconds(seconds));
        resumedAt.push_back(time().frameCount);
        co_await waitSeconds(seconds);
        resumedAt.push_back(time().frameCount);
    }
};

}  // namespace

TEST(Sequence, GameWaitsStretchWithTheTimeScaleAndRealWaitsDoNot) {
    struct Case {
        float timeScale;
        bool real;
        std::uint64_t firstFrame;
    };
    // Started in frame 1; one second is 60 frames at full speed.
    for (const Case c : {Case{1.0f, false, 61}, Case{0.1f, false, 601}, Case{0.1f, true, 61}}) {
        TestWorld world;
        world.engine.time().timeScale = c.timeScale;
        Waiter& waiter = world.scene().createObject("Waiter").addComponent<Waiter>();
        waiter.real = c.real;
        // Stops one frame short of the expected one, so a wait that ends too early shows up as
        // well as one that ends late. At scale 0.1 a game second takes 600 frames, so from frame 1
        // it ends in 601.
        world.frames(static_cast<int>(c.firstFrame) - 1);
        EXPECT_TRUE(waiter.resumedAt.empty()) << c.timeScale;
        world.frames(1);
        ASSERT_EQ(waiter.resumedAt.size(), 1u) << c.timeScale;
        EXPECT_EQ(waiter.resumedAt[0], c.firstFrame) << c.timeScale;
    }
}

TEST(Sequence, ManyRunAtOnceAndADestroyedOwnerDropsItsOwn) {
    TestWorld world;
    std::vector<Waiter*> waiters;
    for (int i = 0; i < 20; ++i) {
        Waiter& w = world.scene().createObject("W").addComponent<Waiter>();
        w.seconds = 0.1 * (i + 1);
        waiters.push_back(&w);
    }
    Ref<Waiter> doomed(waiters[19]);
    world.frames(1);
    EXPECT_EQ(world.scene().scheduler().running(), 20u);
    world.scene().destroy(doomed->gameObject());
    // The longest survivor waits 1.9 s twice, 3.8 s or about 228 frames, so 300 let every
    // remaining sequence finish.
    world.frames(300);
    EXPECT_FALSE(doomed);
    // Stops at 18 because waiters[19] now points at a destroyed component.
    for (int i = 0; i < 19; ++i) EXPECT_EQ(waiters[i]->resumedAt.size(), 2u) << i;
    EXPECT_EQ(world.scene().scheduler().running(), 0u);
}

TEST(Sequence, AZeroWaitResumesInTheNextFrameNotTheSameOne) {
    TestWorld world;
    Waiter& waiter = world.scene().createObject("Waiter").addComponent<Waiter>();
    waiter.seconds = 0.0;
    world.frames(1);
    EXPECT_TRUE(waiter.resumedAt.empty());
    world.frames(2);
    // Each zero wait costs one frame: begun in frame 1, the sequence resumes in 2 and then in 3.
    EXPECT_EQ(waiter.resumedAt, (std::vector<std::uint64_t>{2, 3}));
}
