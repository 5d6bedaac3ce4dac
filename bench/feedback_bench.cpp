// What the slow-motion vignette costs: whole "Arcade" frames in slow motion
// (the stick let go), drawn into a 1280 x 720 offscreen frame through the
// software renderer, with the vignette over the world and with it taken
// away. Prints both medians and their ratio.
#include <benchmark/benchmark.h>

#include <iostream>

#include "ArcadeStart.h"
#include "BenchMedians.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/render/PictureLibrary.h"
#include "platform/render/Screenshot.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/CanvasCaches.h"
#include "platform/ui/CanvasRenderer.h"
#include "player/Playercontroller.h"
#include "player/SlowMotionTint.h"

namespace {

using namespace platform;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kFrame = 1.0 / 60.0;
// Two seconds: the vignette has come in fully and the first enemies are out.
constexpr int kWarmUpFrames = 120;

struct SlowMotionRun {
    Engine engine;
    OffscreenTarget target{kWidth, kHeight};
    CanvasCaches caches{PictureLibrary::shared()};

    explicit SlowMotionRun(bool vignette) {
        bench_support::startArcade(engine, kWidth, kHeight);
        engine.inputPhase = [this] { bench_support::keepPlayerAlive(engine); };
        engine.drawPhase = [this] {
            drawWorld(target.renderer(), caches.pictures, engine.scene());
            drawCanvas(target.renderer(), caches, engine.scene());
            target.flush();
        };
        if (!vignette) {
            auto* tint = engine.scene().findComponent<player::SlowMotionTint>();
            tint->enabled = false;
            tint->tint->gameObject().setActive(false);
        }
        for (int i = 0; i < kWarmUpFrames; ++i) engine.runFrame(kFrame);
    }
};

void BM_SlowMotionFrameDrawn(benchmark::State& state) {
    SlowMotionRun run(state.range(0) != 0);
    for (auto _ : state) run.engine.runFrame(kFrame);
    state.counters["timeScale"] = run.engine.time().timeScale;
}
BENCHMARK(BM_SlowMotionFrameDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench_support::MedianReporter reporter;
    bench_support::runWithMedians(argc, argv, reporter);
    const double without = reporter.median("BM_SlowMotionFrameDrawn/0");
    const double with = reporter.median("BM_SlowMotionFrameDrawn/1");
    if (without > 0.0 && with > 0.0) {
        std::cout << "slow-motion frame drawn: " << without << " ms without the vignette, " << with
                  << " ms with it, ratio " << with / without << "\n";
    }
    benchmark::Shutdown();
    return 0;
}
