// How long one start-up picture takes to rasterise: a plane drawn from about
// 40 shapes (gradients, outlines, thick lines, a rotated group) at 256 x 256.
// The game draws some 60 pictures like it before the first frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "platform/render/Rasterizer.h"

namespace {

using platform::Color;
using platform::LinearGradient;
using platform::LineCap;
using platform::RadialGradient;
using platform::Vec2;
using platform::VectorPicture;

VectorPicture planePicture() {
    const Color outline = Color::fromHex(0x1d2b3a);
    const Color body = Color::fromHex(0xf2a93b);
    const Color bodyShade = Color::fromHex(0xb8661f);
    const Color wing = Color::fromHex(0xe0523f);
    const Color glass = Color::fromHex(0x9fe3ff);
    const Color metal = Color::fromHex(0xc9d1d9);
    VectorPicture pic;

    // Far wing and tailplane first, so the body covers their roots.
    pic.polygon({{-0.15f, 0.05f}, {0.25f, 0.05f}, {0.05f, 0.55f}, {-0.15f, 0.55f}})
        .fill(Color::lerp(wing, outline, 0.3f))
        .outline(outline, 0.03f);
    pic.polygon({{-0.95f, 0.05f}, {-0.7f, 0.05f}, {-0.8f, 0.3f}, {-0.95f, 0.3f}})
        .fill(Color::lerp(wing, outline, 0.3f))
        .outline(outline, 0.03f);
    // Fuselage: a concave outline with a vertical gradient.
    pic.polygon({{-1.0f, 0.02f},
                 {-0.85f, 0.2f},
                 {-0.3f, 0.18f},
                 {0.2f, 0.25f},
                 {0.7f, 0.22f},
                 {0.9f, 0.1f},
                 {0.92f, -0.08f},
                 {0.7f, -0.2f},
                 {0.0f, -0.22f},
                 {-0.6f, -0.1f},
                 {-1.0f, -0.05f}})
        .fill(LinearGradient{{0.0f, 0.25f}, {0.0f, -0.22f}, {{0.0f, body}, {1.0f, bodyShade}}})
        .outline(outline, 0.035f);
    // Tail fin.
    pic.polygon({{-1.0f, 0.0f}, {-0.75f, 0.15f}, {-0.85f, 0.5f}, {-0.98f, 0.5f}})
        .fill(wing)
        .outline(outline, 0.03f);
    // Cockpit canopy with a highlight.
    pic.ellipse({0.25f, 0.25f}, 0.22f, 0.12f)
        .fill(
            RadialGradient{{0.2f, 0.3f}, 0.25f, {{0.0f, Color::fromHex(0xffffff)}, {1.0f, glass}}})
        .outline(outline, 0.03f);
    pic.polyline({{0.1f, 0.3f}, {0.22f, 0.34f}}, 0.03f).fill(Color::fromHex(0xffffff, 0.8f));
    // Near wing with a stripe.
    pic.polygon({{-0.2f, -0.05f}, {0.35f, -0.05f}, {0.1f, -0.6f}, {-0.2f, -0.6f}})
        .fill(LinearGradient{{0.0f, -0.05f},
                             {0.0f, -0.6f},
                             {{0.0f, wing}, {1.0f, Color::lerp(wing, outline, 0.2f)}}})
        .outline(outline, 0.035f);
    pic.polyline({{-0.2f, -0.45f}, {0.17f, -0.45f}}, 0.06f, LineCap::Butt)
        .fill(Color::fromHex(0xffffff));
    // Body stripes and panel lines.
    for (int i = 0; i < 4; ++i) {
        const float x = -0.5f + 0.22f * static_cast<float>(i);
        pic.polyline({{x, 0.17f}, {x + 0.04f, -0.17f}}, 0.015f)
            .fill(Color::lerp(bodyShade, outline, 0.4f));
    }
    pic.polyline({{-0.9f, 0.0f}, {-0.3f, 0.02f}, {0.4f, 0.0f}, {0.85f, -0.05f}}, 0.05f)
        .fill(Color::fromHex(0x2f6fb5))
        .outline(outline, 0.012f);
    // Rivets along the body.
    for (int i = 0; i < 12; ++i) {
        const float x = -0.8f + 0.13f * static_cast<float>(i);
        pic.circle({x, -0.12f + 0.02f * std::sin(static_cast<float>(i))}, 0.018f)
            .fill(metal)
            .outline(outline, 0.006f);
    }
    // Engine cowling, spinner and a rotated propeller group.
    pic.roundedRect({0.78f, -0.16f, 0.95f, 0.16f}, 0.06f)
        .fill(LinearGradient{
            {0.78f, 0.0f}, {0.95f, 0.0f}, {{0.0f, metal}, {1.0f, Color::fromHex(0x6b7785)}}})
        .outline(outline, 0.03f);
    pic.push();
    pic.translate(0.97f, 0.0f);
    for (int blade = 0; blade < 3; ++blade) {
        pic.push();
        pic.rotate(20.0f + 120.0f * static_cast<float>(blade));
        pic.scale(1.0f, 0.6f);
        pic.ellipse({0.0f, 0.22f}, 0.04f, 0.2f)
            .fill(Color::fromHex(0x4a3b2e))
            .outline(outline, 0.02f)
            .opacity(0.85f);
        pic.pop();
    }
    pic.circle({0.0f, 0.0f}, 0.07f)
        .fill(RadialGradient{
            {-0.02f, 0.02f}, 0.08f, {{0.0f, Color::fromHex(0xffffff)}, {1.0f, metal}}})
        .outline(outline, 0.02f);
    pic.pop();
    // Landing gear.
    pic.polyline({{0.3f, -0.2f}, {0.36f, -0.42f}}, 0.04f, LineCap::Butt)
        .fill(metal)
        .outline(outline, 0.015f);
    pic.circle({0.36f, -0.46f}, 0.08f).fill(Color::fromHex(0x2a2a2a)).outline(outline, 0.02f);
    pic.circle({0.36f, -0.46f}, 0.03f).fill(metal);
    pic.polyline({{-0.9f, 0.04f}, {-0.93f, -0.12f}}, 0.025f).fill(metal).outline(outline, 0.01f);
    pic.circle({-0.93f, -0.14f}, 0.035f).fill(Color::fromHex(0x2a2a2a));
    // Exhaust puffs, faded.
    for (int i = 0; i < 5; ++i) {
        const float t = static_cast<float>(i);
        pic.circle({0.6f - 0.12f * t, -0.3f - 0.05f * t}, 0.05f + 0.01f * t)
            .fill(Color::fromHex(0xdddddd))
            .opacity(0.5f - 0.08f * t);
    }
    return pic;
}

// A fresh rasteriser per picture, as a lone rasterize() call does.
void rasterisePlaneOneOff(benchmark::State& state) {
    const VectorPicture picture = planePicture();
    for (auto _ : state) {
        platform::Image image = platform::rasterize(picture, 256, 256, {-1.1f, -1.1f, 1.1f, 1.1f});
        benchmark::DoNotOptimize(image.data());
    }
    state.counters["shapes"] = static_cast<double>(picture.shapes().size());
}
BENCHMARK(rasterisePlaneOneOff)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// One rasteriser kept for the whole batch, as the start-up art does.
void rasterisePlaneReused(benchmark::State& state) {
    const VectorPicture picture = planePicture();
    platform::Rasterizer rasterizer;
    for (auto _ : state) {
        platform::Image image = rasterizer.rasterize(picture, 256, 256, {-1.1f, -1.1f, 1.1f, 1.1f});
        benchmark::DoNotOptimize(image.data());
    }
    state.counters["shapes"] = static_cast<double>(picture.shapes().size());
}
BENCHMARK(rasterisePlaneReused)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
