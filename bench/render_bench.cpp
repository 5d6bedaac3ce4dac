// One 1280 x 720 frame of a busy world drawn by the software renderer the
// headless runs use: 200 sprites of a few pictures at mixed sizes, turns and
// tints, 10 trails of about 30 points and 3 particle emitters with about 100
// live particles each, and 60 text labels over it, plus the frame's update,
// trail and particle work. Reports the text cache's hit rate too.
// Target: under 8 ms a frame. The software renderer's cost is mostly per
// pixel covered, so the sizes below are those of the game's objects.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/PictureLibrary.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Trail.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasCaches.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using namespace platform;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kTrails = 10;
constexpr int kEmitters = 3;
constexpr double kFrame = 1.0 / 60.0;
// Enough frames for every trail and emitter to reach its steady length.
constexpr int kWarmUpFrames = 90;

constexpr int kLabels = 60;
constexpr float kLabelSize = 22.0f;

// A busy interface: 60 labels over the world in ten rows, a tenth of them in
// Chinese, each showing the same text every frame as most labels do.
void addLabels(Scene& scene) {
    GameObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<Canvas>();
    for (int i = 0; i < kLabels; ++i) {
        GameObject& o = scene.createObject("Label", &canvas);
        auto& rect = o.addComponent<RectTransform>();
        rect.anchorAt({0.0f, 1.0f});
        rect.pivot = {0.0f, 1.0f};
        rect.anchoredPosition = {10.0f + 130.0f * static_cast<float>(i % 6),
                                 -10.0f - 40.0f * static_cast<float>(i / 6)};
        rect.sizeDelta = {125.0f, 36.0f};
        auto& text = o.addComponent<Text>();
        text.text = (i % 2 ? "Score " : "Coins ") + std::to_string(i * 7);
        text.fontSize = kLabelSize;
        text.language = i % 10 == 9 ? "zh" : "en";
        if (i % 10 == 9) text.text = "最高分 " + std::to_string(i);
    }
}

// Flies round a circle, so trails and emitters keep moving and turning.
class Circler : public Behaviour {
  public:
    SKYLULL_COMPONENT(Circler)
    Vec2 centre;
    float radius = 2.0f;
    float degreesPerSecond = 180.0f;
    float angle = 0.0f;
    void update() override {
        angle += degreesPerSecond * time().deltaTime;
        gameObject().transform().setPosition(centre + rotated({radius, 0.0f}, angle));
        gameObject().transform().setRotation(angle + 90.0f);
    }
};

void addPictures() {
    PictureLibrary& library = PictureLibrary::shared();
    if (library.has("bench plane")) return;
    library.add("bench plane", [] {
        VectorPicture p;
        p.polygon({{-1.0f, -0.2f}, {0.9f, -0.1f}, {1.0f, 0.05f}, {-0.8f, 0.25f}})
            .fill(LinearGradient{
                {0.0f, 0.25f},
                {0.0f, -0.2f},
                {{0.0f, Color::fromHex(0xf2a93b)}, {1.0f, Color::fromHex(0xb8661f)}}})
            .outline(Color::fromHex(0x1d2b3a), 0.04f);
        p.polygon({{-0.2f, 0.0f}, {0.3f, 0.0f}, {0.0f, -0.5f}}).fill(Color::fromHex(0xe0523f));
        return rasterize(p, 128, 64, {-1.0f, -0.5f, 1.0f, 0.5f});
    });
    library.add("bench coin", [] {
        VectorPicture p;
        p.circle({0.0f, 0.0f}, 0.95f)
            .fill(Color::fromHex(0xffd34d))
            .outline(Color::fromHex(0xa6731c), 0.1f);
        return rasterize(p, 48, 48, {-1.0f, -1.0f, 1.0f, 1.0f});
    });
    library.add("bench cloud", [] {
        VectorPicture p;
        for (float x : {-0.5f, 0.0f, 0.5f})
            p.circle({x, 0.0f}, 0.45f).fill(Color::fromHex(0xffffff, 0.9f));
        return rasterize(p, 128, 64, {-1.0f, -0.5f, 1.0f, 0.5f});
    });
}

struct BusyWorld {
    Engine engine;
    OffscreenTarget target{kWidth, kHeight};
    CanvasCaches caches{PictureLibrary::shared()};

    BusyWorld() {
        Log::setEcho(false);
        addPictures();
        engine.screen() = {kWidth, kHeight};
        engine.registerScene("Bench", [](Scene& scene) { build(scene); });
        engine.startScene("Bench");
        engine.drawPhase = [this] {
            drawWorld(target.renderer(), caches.pictures, engine.scene());
            drawCanvas(target.renderer(), caches, engine.scene());
            target.flush();
        };
        for (int i = 0; i < kWarmUpFrames; ++i) engine.runFrame(kFrame);
    }

    static void build(Scene& scene) {
        addLabels(scene);
        Random random(2024);
        GameObject& eye = scene.createObject("Main Camera");
        eye.addComponent<Camera>().halfHeight = 5.0f;
        // A busy arcade screen: mostly coins and bullets, some planes and
        // missiles, a few clouds; one sprite in four tinted, as bullets and
        // enemy variants are. About 1.2 screens of sprite area in all.
        struct Kind {
            const char* picture;
            int count;
            Vec2 size;  // world units; 72 pixels a unit at 720 lines
        };
        const Kind kinds[] = {{"bench coin", 120, {0.45f, 0.45f}},
                              {"bench plane", 60, {1.1f, 0.55f}},
                              {"bench cloud", 20, {2.8f, 1.4f}}};
        int made = 0;
        for (const Kind& kind : kinds) {
            for (int i = 0; i < kind.count; ++i, ++made) {
                GameObject& o = scene.createObject("Sprite " + std::to_string(made));
                o.transform().setPosition(
                    Vec2{random.range(-9.0f, 9.0f), random.range(-5.0f, 5.0f)});
                o.transform().setRotation(random.range(0.0f, 360.0f));
                auto& sprite = o.addComponent<SpriteRenderer>(kind.picture,
                                                              kind.size * random.range(0.7f, 1.3f));
                if (made % 4 == 0) {
                    sprite.color = {random.range(0.6f, 1.0f), random.range(0.6f, 1.0f),
                                    random.range(0.6f, 1.0f), random.range(0.5f, 1.0f)};
                }
                sprite.sortingOrder = kind.count == 20 ? 0 : random.range(1, 4);
            }
        }
        for (int i = 0; i < kTrails; ++i) {
            GameObject& o = scene.createObject("Trail " + std::to_string(i));
            auto& circler = o.addComponent<Circler>();
            circler.centre = {random.range(-6.0f, 6.0f), random.range(-3.0f, 3.0f)};
            circler.angle = random.range(0.0f, 360.0f);
            auto& trail = o.addComponent<Trail>();
            trail.time = 0.5f;  // 30 points at 60 frames a second
            trail.minVertexDistance = 0.01f;
            trail.startWidth = 0.3f;
            trail.gradient =
                ColorGradient::between(Color::fromHex(0xffffff), Color::fromHex(0x66ccff, 0.0f));
            trail.sortingOrder = 2;
        }
        for (int i = 0; i < kEmitters; ++i) {
            GameObject& o = scene.createObject("Emitter " + std::to_string(i));
            auto& circler = o.addComponent<Circler>();
            circler.centre = {-5.0f + 5.0f * static_cast<float>(i), 0.0f};
            auto& emitter = o.addComponent<ParticleEmitter>();
            emitter.rate = 200.0f;
            emitter.lifetime = {0.4f, 0.6f};  // about 100 alive
            emitter.speed = {0.5f, 2.0f};
            emitter.direction = 180.0f;
            emitter.spread = 60.0f;
            emitter.startSize = 0.3f;  // smoke puffs growing as they fade
            emitter.endSize = 0.8f;
            emitter.colorOverLife = ColorGradient::between(Color::fromHex(0xdddddd, 0.8f),
                                                           Color::fromHex(0x888888, 0.0f));
            emitter.sortingOrder = 3;
        }
    }
};

void BM_WorldFrame(benchmark::State& state) {
    BusyWorld world;
    auto& cache = world.caches.texts;
    const auto hitsBefore = cache.hits;
    const auto missesBefore = cache.misses;
    for (auto _ : state) world.engine.runFrame(kFrame);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    const double hits = static_cast<double>(cache.hits - hitsBefore);
    const double misses = static_cast<double>(cache.misses - missesBefore);
    state.counters["textHitRate"] = hits + misses > 0.0 ? hits / (hits + misses) : 0.0;
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
