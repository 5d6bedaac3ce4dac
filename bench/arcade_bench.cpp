// Whole "Arcade" frames, the game as a player meets it: the real scene with
// its plane circling under a held stick and firing, the spawned missiles and
// enemy planes, the placed turrets, the jeep and the blimp. Measured once
// without drawing (the game's own work per frame) and once drawn into a
// 1280 x 720 offscreen frame through the software renderer, and the drawing
// alone of a frame low over the ground.
#include <benchmark/benchmark.h>

#include "ArcadeStart.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/PictureLibrary.h"
#include "platform/render/Screenshot.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/CanvasCaches.h"
#include "platform/ui/CanvasRenderer.h"
#include "player/Playercontroller.h"
#include "scenes/ArcadeTuning.h"

namespace {

using namespace platform;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kFrame = 1.0 / 60.0;
// Ten seconds of play first, so the sky has filled with what chases the plane.
constexpr int kWarmUpFrames = 600;

struct ArcadeRun {
    Engine engine;
    OffscreenTarget target{kWidth, kHeight};
    CanvasCaches caches{PictureLibrary::shared()};
    bool draw = false;
    int frame = 0;

    ArcadeRun() {
        bench_support::startArcade(engine, kWidth, kHeight);
        engine.inputPhase = [this] {
            bench_support::circlingStick(engine, frame);
            bench_support::keepPlayerAlive(engine);
        };
        engine.drawPhase = [this] {
            if (!draw) return;
            drawWorld(target.renderer(), caches.pictures, engine.scene());
            drawCanvas(target.renderer(), caches, engine.scene());
            target.flush();
        };
        for (int i = 0; i < kWarmUpFrames; ++i) step();
    }

    void step() {
        ++frame;
        engine.runFrame(kFrame);
    }
};

void report(benchmark::State& state, ArcadeRun& run) {
    state.counters["objects"] = static_cast<double>(run.engine.scene().objects().size());
    const auto* pc = run.engine.scene().findComponent<player::Playercontroller>();
    state.counters["health"] = pc ? pc->health : 0.0;
}

void BM_ArcadeFrame(benchmark::State& state) {
    ArcadeRun run;
    for (auto _ : state) run.step();
    report(state, run);
}
BENCHMARK(BM_ArcadeFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_ArcadeFrameDrawn(benchmark::State& state) {
    ArcadeRun run;
    run.draw = true;
    for (auto _ : state) run.step();
    report(state, run);
}
BENCHMARK(BM_ArcadeFrameDrawn)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One drawn frame with the camera held low, the ground's top edge a little
// below the middle of the view: the ground covers 45% of the screen,
// as it does while the plane skims it. Only drawing is measured.
void BM_ArcadeGroundFrameDrawn(benchmark::State& state) {
    ArcadeRun run;
    auto* view = run.engine.scene().findComponent<Camera>();
    if (view == nullptr) {
        state.SkipWithError("the Arcade scene has no camera");
        return;
    }
    Transform& camera = view->gameObject().transform();
    const Vec3 at = camera.position();
    camera.setPosition(Vec3{at.x, scenes::arcade::kGroundTop + 0.1f * view->halfHeight, at.z});
    for (auto _ : state) {
        drawWorld(run.target.renderer(), run.caches.pictures, run.engine.scene());
        drawCanvas(run.target.renderer(), run.caches, run.engine.scene());
        run.target.flush();
    }
}
BENCHMARK(BM_ArcadeGroundFrameDrawn)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
