#include "platform/render/Trail.h"

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Screenshot.h"
#include "platform/render/WorldRenderer.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using testing_support::TestWorld;

// Moves its object right by `step` every frame.
class Mover : public Behaviour {
  public:
    SKYLULL_COMPONENT(Mover)
    float step = 0.1f;
    void update() override { gameObject().transform().translate({step, 0.0f}); }
};

struct Streak {
    TestWorld world;
    Trail* trail = nullptr;
    Mover* mover = nullptr;

    Streak() {
        GameObject& o = world.scene().createObject("Plane");
        o.transform().setPosition(Vec2{-4.0f, 0.0f});
        mover = &o.addComponent<Mover>();
        trail = &o.addComponent<Trail>();
        trail->minVertexDistance = 0.05f;
    }
};

TEST(Trail, PointsLiveForTheirTimeInGameSeconds) {
    struct Case {
        float timeScale;
    };
    for (const Case& c : {Case{1.0f}, Case{0.5f}, Case{0.25f}}) {
        Streak s;
        s.trail->time = 0.5f;
        s.world.engine.time().timeScale = c.timeScale;
        s.world.frames(10);
        EXPECT_EQ(s.trail->pointCount(), 10) << c.timeScale;
        s.trail->emitting = false;
        // The newest point was made on the last frame; it lives 0.5 game seconds.
        const int framesToLive = static_cast<int>(0.5f / c.timeScale * 60.0f + 0.5f);
        s.world.frames(framesToLive - 2);
        EXPECT_GT(s.trail->pointCount(), 0) << c.timeScale;
        s.world.frames(3);
        EXPECT_EQ(s.trail->pointCount(), 0) << c.timeScale;
    }
}

TEST(Trail, RecordsOnlyAfterMovingTheMinimumDistance) {
    Streak s;
    s.mover->step = 0.03f;
    s.trail->minVertexDistance = 0.1f;
    s.world.frames(12);
    // 0.36 units in steps of 0.03: a point every fourth frame after the first.
    EXPECT_EQ(s.trail->pointCount(), 3);
    s.trail->clear();
    EXPECT_EQ(s.trail->pointCount(), 0);
}

// A thick horizontal trail drawn on a 200 x 100 screen at 10 pixels a unit.
struct DrawnStreak : Streak {
    OffscreenTarget target{200, 100};

    DrawnStreak() {
        world.engine.screen() = {200, 100};
        GameObject& eye = world.scene().createObject("Camera");
        auto& camera = eye.addComponent<Camera>();
        camera.halfHeight = 5.0f;
        camera.backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
        trail->time = 1.0f;
        trail->startWidth = 2.0f;
        trail->endWidth = 2.0f;
        trail->gradient =
            ColorGradient::between({1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f});
        // 0.1 units a frame for 50 frames: from x = -4 to x = 1. A point d units
        // behind the object is d / 6 seconds old.
        world.frames(50);
    }
    Rgba8 at(Vec2 world) {
        drawWorld(target.renderer(), target.pictures(), this->world.scene());
        const auto* camera = Camera::main(this->world.scene());
        const Vec2 p = camera->worldToScreen(world);
        return target.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

TEST(Trail, TakesTheGradientColoursFromHeadToTail) {
    DrawnStreak s;
    const Rgba8 head = s.at({0.8f, 0.0f});
    const Rgba8 middle = s.at({-2.0f, 0.0f});
    EXPECT_GT(head.r, 230);
    EXPECT_LT(head.b, 25);
    // Half a second old with a one-second life: halfway along the gradient.
    EXPECT_NEAR(middle.r, 128, 12);
    EXPECT_NEAR(middle.b, 128, 12);
    // Outside its width the background shows.
    EXPECT_EQ(s.at({-1.0f, 1.3f}).r, 0);
}

TEST(Trail, SwappingTheGradientRecoloursTheWholeTrailAtOnce) {
    DrawnStreak s;
    s.trail->gradient = ColorGradient::solid({0.0f, 1.0f, 0.0f, 1.0f});
    for (const Vec2 p : {Vec2{0.8f, 0.0f}, Vec2{-1.5f, 0.0f}, Vec2{-3.7f, 0.0f}}) {
        const Rgba8 c = s.at(p);
        EXPECT_GT(c.g, 250) << p.x;
        EXPECT_EQ(c.r, 0) << p.x;
    }
}

}  // namespace
}  // namespace platform
