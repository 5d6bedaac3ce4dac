// The "Arcade" logic frame (no drawing) against its own physics: after some
// play, every frame the game plays (untimed) its Box2D world is copied body by
// body into a bare world, which is stepped as often as the game stepped in that
// frame, so the ratio of the two medians is the game's cost on top of Box2D. Then crowds: N homing
// missiles, and separately N enemy planes, kept alive around the player (the ones lost are replaced
// outside the timed frames), in µs per frame and per item, each frame split into
// Box2D's step and the game's own share.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <dlfcn.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "ArcadeStart.h"
#include "BenchMedians.h"
#include "enemies/Missilecontrol.h"
#include "enemies/Missilephysics.h"
#include "enemies/Planecontrol.h"
#include "enemies/Planephysics.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Box2dAccess.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/Playercontroller.h"

namespace {

using namespace platform;

constexpr double kFrame = 1.0 / 60.0;

// All the time spent inside b2World::Step so far while the crowds ask for it
// (see its stand-in below); the copies of the Arcade world step untimed, so
// their figure carries no clock readings of this.
bool timingBox2dSteps = false;
std::chrono::steady_clock::duration box2dStepTime{};
// The spawners' own timers are pushed this far out when a crowd is kept by
// hand.
constexpr float kNever = 1e9f;
constexpr int kCrowdWarmUpFrames = 60;
// Then this many frames are timed, the same count in every run: the crowd
// closes in on the player as it plays, so a run timed for longer (a faster
// build fits more frames in a fixed time) would measure a denser pile.
constexpr int kCrowdTimedFrames = 120;

// The real "Arcade" scene with its plane circling under a held stick,
// firing, and kept alive.
struct ArcadeRun {
    Engine engine;
    int frame = 0;

    ArcadeRun() {
        bench_support::startArcade(engine, 1280, 720);
        engine.inputPhase = [this] {
            bench_support::circlingStick(engine, frame);
            bench_support::keepPlayerAlive(engine);
        };
    }

    void step() {
        ++frame;
        engine.runFrame(kFrame);
    }
};

// A bare Box2D world holding copies of another's bodies, fixtures, velocities
// and wheel joints, with no listener doing work.
struct WorldCopy {
    std::unique_ptr<b2World> world;
    b2ContactListener listener;
    double fixedStep = 0.02;

    explicit WorldCopy(b2World& from, double step) : fixedStep(step) {
        world = std::make_unique<b2World>(from.GetGravity());
        world->SetAllowSleeping(from.GetAllowSleeping());
        world->SetContactListener(&listener);
        std::vector<std::pair<b2Body*, b2Body*>> bodies;
        for (b2Body* body = from.GetBodyList(); body != nullptr; body = body->GetNext()) {
            b2BodyDef def;
            def.type = body->GetType();
            def.position = body->GetPosition();
            def.angle = body->GetAngle();
            def.linearVelocity = body->GetLinearVelocity();
            def.angularVelocity = body->GetAngularVelocity();
            def.linearDamping = body->GetLinearDamping();
            def.angularDamping = body->GetAngularDamping();
            def.gravityScale = body->GetGravityScale();
            def.fixedRotation = body->IsFixedRotation();
            def.bullet = body->IsBullet();
            def.enabled = body->IsEnabled();
            def.awake = body->IsAwake();
            b2Body* copy = world->CreateBody(&def);
            for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
                b2FixtureDef fixture;
                fixture.shape = f->GetShape();
                fixture.isSensor = f->IsSensor();
                fixture.density = f->GetDensity();
                fixture.friction = f->GetFriction();
                fixture.restitution = f->GetRestitution();
                fixture.filter = f->GetFilterData();
                copy->CreateFixture(&fixture);
            }
            b2MassData mass;
            body->GetMassData(&mass);
            copy->SetMassData(&mass);
            bodies.emplace_back(body, copy);
        }
        const auto copyOf = [&bodies](b2Body* body) {
            for (const auto& [original, copy] : bodies) {
                if (original == body) return copy;
            }
            return static_cast<b2Body*>(nullptr);
        };
        for (b2Joint* joint = from.GetJointList(); joint != nullptr; joint = joint->GetNext()) {
            if (joint->GetType() != e_wheelJoint) continue;
            auto* wheel = static_cast<b2WheelJoint*>(joint);
            b2WheelJointDef def;
            def.bodyA = copyOf(wheel->GetBodyA());
            def.bodyB = copyOf(wheel->GetBodyB());
            def.localAnchorA = wheel->GetLocalAnchorA();
            def.localAnchorB = wheel->GetLocalAnchorB();
            def.localAxisA = wheel->GetLocalAxisA();
            def.enableMotor = wheel->IsMotorEnabled();
            def.motorSpeed = wheel->GetMotorSpeed();
            def.maxMotorTorque = wheel->GetMaxMotorTorque();
            def.stiffness = wheel->GetStiffness();
            def.damping = wheel->GetDamping();
            world->CreateJoint(&def);
        }
    }

    int bodyCount() const { return world->GetBodyCount(); }

    void step() {
        world->Step(static_cast<float>(fixedStep), PhysicsWorld::kVelocityIterations,
                    PhysicsWorld::kPositionIterations);
    }
};

// Seconds of play before measuring: the sky fills up as the score rises.
constexpr int kShortPlay = 10;
constexpr int kLongPlay = 30;

void BM_ArcadeLogicFrame(benchmark::State& state) {
    ArcadeRun run;
    for (int i = 0; i < state.range(0) * 60; ++i) run.step();
    state.counters["bodies"] = Box2dAccess::world(run.engine.physics()).GetBodyCount();
    for (auto _ : state) run.step();
}

// A copy left to step on its own drifts from the game within seconds: nothing
// steers its planes or keeps its missiles homing, so after a few thousand
// steps it is another world (planes flown off, piles on the ground). So each
// frame the game plays first, untimed, and its world is copied then; one
// untimed step finds the copy's contacts, as the game's world already has
// them, and the timed part is the steps the game took that frame.
void BM_ArcadeBox2dCopy(benchmark::State& state) {
    ArcadeRun run;
    for (int i = 0; i < state.range(0) * 60; ++i) run.step();
    const PhysicsWorld& physics = run.engine.physics();
    int bodies = 0;
    for (auto _ : state) {
        const std::uint64_t stepsBefore = physics.stepCount();
        run.step();
        const auto steps = static_cast<int>(physics.stepCount() - stepsBefore);
        WorldCopy copy(Box2dAccess::world(run.engine.physics()), run.engine.time().fixedDeltaTime);
        bodies = copy.bodyCount();
        copy.step();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < steps; ++i) copy.step();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["bodies"] = bodies;
}

BENCHMARK(BM_ArcadeLogicFrame)
    ->Arg(kShortPlay)
    ->Arg(kLongPlay)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.5);
BENCHMARK(BM_ArcadeBox2dCopy)
    ->Arg(kShortPlay)
    ->Arg(kLongPlay)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->MinTime(0.5);

// Children of `spawner` that are still flying things of kind T.
template <typename T>
int alive(GameObject& spawner) {
    int count = 0;
    for (const GameObject* child : spawner.children()) {
        if (!child->destroyed() && child->getComponent<T>() != nullptr) ++count;
    }
    return count;
}

// A crowd spawned by hand all at once would land in the spawners' four small
// clumps, on top of one another: missiles would start out inside thousands
// of contacts and planes would ram each other to death in their first step.
// So each copy is scattered over a ring around the player that gives every
// flier its own room; they still meet, ram and explode as they converge.
class Scatter {
  public:
    // Square units of sky per flier, a few plane areas, so the crowd starts
    // apart and meets only as it closes in.
    static constexpr float kRoomPerFlier = 4.0f;
    // The ring starts where the plane spawner's own zone starts.
    static constexpr float kInnerRadius = 13.0f;

    void place(GameObject& copy, Vec2 around, int crowd) {
        constexpr float kPi = 3.14159265f;
        const float outer = std::sqrt(kInnerRadius * kInnerRadius +
                                      kRoomPerFlier * static_cast<float>(crowd) / kPi);
        const float radius = random_.range(kInnerRadius, outer);
        const float angle = random_.range(0.0f, 2.0f * kPi);
        const Vec2 at = around + Vec2{std::cos(angle), std::sin(angle)} * radius;
        copy.transform().setPosition(Vec3(at, copy.transform().position().z));
    }

  private:
    static constexpr std::uint64_t kSeed = 11;
    Random random_{kSeed};
};

struct MissileCrowd {
    void placed(GameObject&) {}
    void refresh() {}
};

// Planes are also kept at their starting health, as the player is, so a ram
// costs its explosion but not the plane.
struct PlaneCrowd {
    std::vector<std::pair<Ref<enemies::Planephysics>, float>> planes;

    void placed(GameObject& copy) {
        if (auto* plane = copy.getComponent<enemies::Planephysics>()) {
            planes.emplace_back(*plane, plane->health);
        }
    }

    void refresh() {
        std::erase_if(planes, [](const auto& entry) { return !entry.first; });
        for (auto& [plane, full] : planes) plane->health = full;
    }
};

// Splits the timed frames into the time inside Box2D's step, as the game
// calls it, and the rest (the game's own work), so one can see which share
// grows faster than the crowd.
class FrameSplit {
  public:
    void add(std::chrono::steady_clock::duration frame, std::chrono::steady_clock::duration step) {
        frameUs_ += std::chrono::duration<double, std::micro>(frame).count();
        stepUs_ += std::chrono::duration<double, std::micro>(step).count();
    }

    // Per frame, and per frame and item, in µs.
    void report(benchmark::State& state, int crowd) const {
        const auto perFrame = benchmark::Counter::kAvgIterations;
        const double items = static_cast<double>(crowd);
        const double gameUs = frameUs_ - stepUs_;
        state.counters["step_us"] = benchmark::Counter(stepUs_, perFrame);
        state.counters["game_us"] = benchmark::Counter(gameUs, perFrame);
        state.counters["step_us_item"] = benchmark::Counter(stepUs_ / items, perFrame);
        state.counters["game_us_item"] = benchmark::Counter(gameUs / items, perFrame);
    }

  private:
    double frameUs_ = 0.0;
    double stepUs_ = 0.0;
};

// Keeps `crowd` things of kind Flier alive from spawner Spawner, the other
// spawner silenced, and measures whole logic frames.
template <typename Spawner, typename Flier, typename Silenced, typename Crowd>
void crowdFrames(benchmark::State& state) {
    const int crowd = static_cast<int>(state.range(0));
    ArcadeRun run;
    run.step();
    auto* spawner = run.engine.scene().findComponent<Spawner>();
    auto* silenced = run.engine.scene().findComponent<Silenced>();
    if (spawner == nullptr || silenced == nullptr) {
        state.SkipWithError("the Arcade scene has no spawners");
        return;
    }
    spawner->spawnrate = kNever;
    silenced->spawnrate = kNever;
    Scatter scatter;
    Crowd kept;
    const auto topUp = [&] {
        const Vec2 around = spawner->player->transform().position().xy();
        for (int n = alive<Flier>(spawner->gameObject()); n < crowd; ++n) {
            spawner->spawn();
            if (GameObject* copy = spawner->missile.get()) {
                scatter.place(*copy, around, crowd);
                kept.placed(*copy);
            }
        }
        kept.refresh();
    };
    for (int i = 0; i < kCrowdWarmUpFrames; ++i) {
        topUp();
        run.step();
    }
    FrameSplit split;
    timingBox2dSteps = true;
    for (auto _ : state) {
        state.PauseTiming();
        topUp();
        state.ResumeTiming();
        const auto stepBefore = box2dStepTime;
        const auto start = std::chrono::steady_clock::now();
        run.step();
        split.add(std::chrono::steady_clock::now() - start, box2dStepTime - stepBefore);
    }
    timingBox2dSteps = false;
    split.report(state, crowd);
    state.counters["objects"] = static_cast<double>(run.engine.scene().objects().size());
    state.counters["touching"] = static_cast<double>(run.engine.physics().touchingPairs());
    state.counters["per_item"] = benchmark::Counter(
        crowd, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_MissilesAlive(benchmark::State& state) {
    crowdFrames<enemies::Missilecontrol, enemies::Missilephysics, enemies::Planecontrol,
                MissileCrowd>(state);
}
void BM_EnemyPlanesAlive(benchmark::State& state) {
    crowdFrames<enemies::Planecontrol, enemies::Planephysics, enemies::Missilecontrol, PlaneCrowd>(
        state);
}

BENCHMARK(BM_MissilesAlive)
    ->Arg(10)
    ->Arg(100)
    ->Arg(500)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kCrowdTimedFrames);
BENCHMARK(BM_EnemyPlanesAlive)
    ->Arg(10)
    ->Arg(100)
    ->Arg(500)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kCrowdTimedFrames);

}  // namespace

// Stands in front of Box2D's own b2World::Step: the game is linked into this
// program and Box2D is a shared library, so every step the game (or a copy
// above) takes lands here, and the real one is the next of that name in the
// load order. Costs two clock readings a step while the crowds time them.
void b2World::Step(float timeStep, int32 velocityIterations, int32 positionIterations) {
    using Step = void (*)(b2World*, float, int32, int32);
    static const auto real = reinterpret_cast<Step>(dlsym(RTLD_NEXT, "_ZN7b2World4StepEfii"));
    if (real == nullptr) {
        std::cerr << "Box2D's b2World::Step was not found\n";
        std::abort();
    }
    if (!timingBox2dSteps) {
        real(this, timeStep, velocityIterations, positionIterations);
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    real(this, timeStep, velocityIterations, positionIterations);
    box2dStepTime += std::chrono::steady_clock::now() - start;
}

int main(int argc, char** argv) {
    bench_support::MedianReporter reporter;
    bench_support::runWithMedians(argc, argv, reporter);
    for (const int play : {kShortPlay, kLongPlay}) {
        const std::string arg = "/" + std::to_string(play);
        const double frame = reporter.median("BM_ArcadeLogicFrame" + arg);
        const double alone = reporter.median("BM_ArcadeBox2dCopy" + arg);
        if (frame > 0.0 && alone > 0.0) {
            std::cout << "after " << play << " s of play: median Arcade frame " << frame
                      << " us, its Box2D world alone " << alone << " us, ratio " << frame / alone
                      << " (goal <= 1.3)\n";
        }
    }
    benchmark::Shutdown();
    return 0;
}
