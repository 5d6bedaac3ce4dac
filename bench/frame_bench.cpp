// One engine frame of a busy scene against stepping the same Box2D bodies
// alone. The scene: 100 objects, 60 moving bodies with sensors (30 steered by
// behaviours toward a wandering target, 30 bouncing between solid walls),
// 30 behaviours in all, 10 fixed objects. Prints µs per frame for both and
// the ratio of their medians (the engine's own cost on top of Box2D).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <iostream>
#include <map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shape.h"

using namespace platform;

namespace {

constexpr int kSteered = 30;
constexpr int kBouncing = 30;
// Besides these 30 plain objects the scene gets 4 walls, 60 moving bodies and 6 markers, which
// makes its 100 objects.
constexpr int kPlainObjects = 30;
constexpr float kArena = 12.0f;  // half-size of the walled area
constexpr float kSteerSpeed = 4.0f;
constexpr float kBounceSpeed = 5.0f;
constexpr double kFrameSeconds = 1.0 / 60.0;

// Each chaser follows its own point going round a circle, so the chasers stay
// spread out and the scene looks the same from frame to frame.
Vec2 targetAt(double t, int chaser) {
    // Neighbouring chasers are 2π/30 radians, or 12 degrees, apart on a circle of radius 8. At 0.5
    // radians a second a target moves at 8 * 0.5 = 4 units a second, the same as kSteerSpeed, so a
    // chaser can keep pace with it.
    const double a = t * 0.5 + chaser * (6.2831853 / kSteered);
    return {static_cast<float>(std::cos(a) * 8.0), static_cast<float>(std::sin(a) * 8.0)};
}

Vec2 steer(Vec2 position, Vec2 target) {
    const Vec2 d = target - position;
    const float length = d.length();
    // Scales the offset to a constant speed: d = (3, 4) has length 5, so the factor 4 / 5 gives
    // (2.4, 3.2), of length 4. A body already at its target gets zero velocity, since dividing by
    // that length would blow up.
    return length > 1e-4f ? d * (kSteerSpeed / length) : Vec2{};
}

class Chaser : public Behaviour {
  public:
    SKYLULL_COMPONENT(Chaser)
    int index = 0;
    int contacts = 0;
    // The pointer is cached once and update() uses it unchecked, so the object must have its
    // Rigidbody before this runs; buildScene adds it ahead of the Chaser.
    void start() override { body = gameObject().getComponent<Rigidbody>(); }
    void update() override {
        body->setVelocity(
            steer(gameObject().transform().position().xy(), targetAt(time().time, index)));
    }
    void onTriggerEnter(const Contact&) override { ++contacts; }
    void onTriggerStay(const Contact&) override { ++contacts; }

  private:
    Rigidbody* body = nullptr;
};

struct Layout {
    std::vector<Vec2> positions;
    std::vector<Vec2> velocities;
};

// The fixed seed makes each call return the same layout, which is how both benchmarks start from
// identical bodies. Velocities are drawn for chasers too, though only bouncers use them. Changing
// the number or order of draws changes every later body.
Layout makeLayout() {
    Random random(7);
    Layout layout;
    for (int i = 0; i < kSteered + kBouncing; ++i) {
        layout.positions.push_back({random.range(-10.0f, 10.0f), random.range(-10.0f, 10.0f)});
        const float a = random.range(0.0f, 6.2831853f);
        layout.velocities.push_back({std::cos(a) * kBounceSpeed, std::sin(a) * kBounceSpeed});
    }
    return layout;
}

constexpr ShapeMaterial kBouncy{1.0f, 0.0f, 1.0f};
// Centres and sizes pair up by index. The walls are 1 thick and centred 12 out, so their inner
// faces stand at 11.5, beyond the ±10 range of starting positions, and their ends overlap at the
// corners, leaving no gap.
const Vec2 kWallCentres[] = {{0, -kArena}, {0, kArena}, {-kArena, 0}, {kArena, 0}};
const Vec2 kWallSizes[] = {{2 * kArena, 1}, {2 * kArena, 1}, {1, 2 * kArena}, {1, 2 * kArena}};

// BM_Box2dAlone builds the same bodies by hand, so a change to a shape, material or body setting
// here has to be repeated there or the ratio compares different work.
void buildScene(Scene& scene) {
    const Layout layout = makeLayout();
    for (int i = 0; i < 4; ++i) {
        GameObject& wall = scene.createObject("Wall");
        wall.transform().setPosition(kWallCentres[i]);
        wall.addComponent<Shape>(ShapeDef::box(kWallSizes[i]), false, kBouncy);
    }
    for (int i = 0; i < kSteered + kBouncing; ++i) {
        GameObject& o = scene.createObject(i < kSteered ? "Chaser" : "Bouncer");
        o.transform().setPosition(layout.positions[i]);
        auto& body = o.addComponent<Rigidbody>();
        body.setGravityScale(0.0f);
        body.setFixedRotation(true);
        // Chasers carry only this sensor, so they pass through walls and one another while still
        // producing trigger contacts. Bouncers get a smaller solid circle as well.
        o.addComponent<Shape>(ShapeDef::circle(0.6f), true);
        if (i < kSteered) {
            // The index picks the target point, and must match the body's place in `steered` in
            // the Box2D version.
            o.addComponent<Chaser>().index = i;
        } else {
            o.addComponent<Shape>(ShapeDef::circle(0.3f), false, kBouncy);
            body.setVelocity(layout.velocities[i]);
        }
    }
    for (int i = 0; i < 6; ++i) scene.createObject("Marker").transform().setPosition(Vec2(i, 0));
    for (int i = 0; i < kPlainObjects; ++i) scene.createObject("Label");
}

void BM_EngineFrame(benchmark::State& state) {
    Log::setEcho(false);
    Engine engine;
    engine.registerScene("Bench", buildScene);
    engine.startScene("Bench");
    for (int i = 0; i < 60; ++i) engine.runFrame(kFrameSeconds);  // warm up, starts done
    for (auto _ : state) engine.runFrame(kFrameSeconds);
    state.counters["objects"] = static_cast<double>(engine.scene().objects().size());
}

// The same bodies, shapes and velocity writes straight on Box2D, stepped at
// the same 50 steps per second.
class NullListener : public b2ContactListener {};

void BM_Box2dAlone(benchmark::State& state) {
    const Layout layout = makeLayout();
    b2World world(b2Vec2(0.0f, -9.81f));
    NullListener listener;
    world.SetContactListener(&listener);
    // Sleeping bodies would drop out of the simulation and make the baseline cheaper.
    world.SetAllowSleeping(false);
    // CreateFixture clones the shape, so callers may pass shapes that live on the stack.
    auto fixture = [](b2Body* body, const b2Shape& shape, bool sensor, const ShapeMaterial& m) {
        b2FixtureDef def;
        def.shape = &shape;
        def.isSensor = sensor;
        def.density = m.density;
        def.friction = m.friction;
        def.restitution = m.restitution;
        body->CreateFixture(&def);
    };
    for (int i = 0; i < 4; ++i) {
        b2BodyDef def;
        def.position.Set(kWallCentres[i].x, kWallCentres[i].y);
        b2PolygonShape box;
        // SetAsBox takes half extents: a 24 x 1 wall becomes 12 by 0.5.
        box.SetAsBox(kWallSizes[i].x / 2, kWallSizes[i].y / 2);
        fixture(world.CreateBody(&def), box, false, kBouncy);
    }
    std::vector<b2Body*> steered;
    for (int i = 0; i < kSteered + kBouncing; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.gravityScale = 0.0f;
        def.fixedRotation = true;
        def.position.Set(layout.positions[i].x, layout.positions[i].y);
        b2Body* body = world.CreateBody(&def);
        b2CircleShape sensor;
        sensor.m_radius = 0.6f;
        fixture(body, sensor, true, {});
        if (i < kSteered) {
            steered.push_back(body);
        } else {
            b2CircleShape solid;
            solid.m_radius = 0.3f;
            fixture(body, solid, false, kBouncy);
            body->SetLinearVelocity({layout.velocities[i].x, layout.velocities[i].y});
        }
    }
    double accumulator = 0.0;
    double clock = 0.0;
    auto frame = [&] {
        clock += kFrameSeconds;
        accumulator += kFrameSeconds;
        // Frames of 1/60 s feed steps of 0.02 s: the first frame makes no step and each of the
        // next five makes one, so six frames give five steps. The small tolerance keeps rounding
        // from delaying the step that falls due exactly on the sixth frame.
        while (accumulator + 1e-7 >= 0.02) {
            world.Step(0.02f, 8, 3);
            accumulator -= 0.02;
        }
        // Velocities are written every frame, even one without a step, and take effect at the next
        // step.
        for (std::size_t i = 0; i < steered.size(); ++i) {
            b2Body* body = steered[i];
            const Vec2 v = steer({body->GetPosition().x, body->GetPosition().y},
                                 targetAt(clock, static_cast<int>(i)));
            body->SetLinearVelocity({v.x, v.y});
        }
    };
    for (int i = 0; i < 60; ++i) frame();
    for (auto _ : state) frame();
}

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_Box2dAlone)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// Keeps the medians so the ratio can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Keyed by function name alone, which suffices while neither benchmark takes arguments; with
    // arguments, later runs would overwrite earlier ones.
    std::map<std::string, double> medians;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        // The base class prints the table, so leaving this call out would silence it.
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=9";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    // The vector holds pointers into the two strings, which must therefore outlive it. Coming
    // last, these flags override the same ones given on the command line.
    args.push_back(repetitions.data());
    args.push_back(aggregates.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double engine = reporter.medians["BM_EngineFrame"];
    const double alone = reporter.medians["BM_Box2dAlone"];
    // A benchmark filtered out on the command line reads as 0 from the map, so the ratio is
    // skipped instead of dividing by zero.
    if (engine > 0.0 && alone > 0.0) {
        std::cout << "median engine frame " << engine << " us, Box2D alone " << alone
                  << " us, ratio " << engine / alone << " (target <= 1.3)\n";
    }
    benchmark::Shutdown();
    return 0;
}
