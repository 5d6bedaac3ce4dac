// The real "Arcade" scene as the benchmarks start it: quiet, seeded alike,
// on a screen of the given size, and a way to keep its player alive so that
// every frame measured is play, not the game-over screen.
#pragma once

#include <cmath>

#include "art/ArtCatalog.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "player/Playercontroller.h"
#include "scenes/SceneCatalog.h"

namespace bench_support {

inline void startArcade(platform::Engine& engine, int width, int height) {
    platform::Log::setEcho(false);
    engine.random().seed(7);
    engine.screen() = {width, height};
    art::registerArt();
    scenes::registerScenes(engine);
    engine.startScene("Arcade");
}

// Player 1's stick held at full and turning 0.02 radians a frame, so the
// plane circles and fires: call it every frame with the frame's number.
inline void circlingStick(platform::Engine& engine, int frame) {
    const float a = static_cast<float>(frame) * 0.02f;
    engine.input().setHeldStick(1, {std::cos(a), std::sin(a)});
}

// Call it every frame, before the frame's updates (from the input phase).
inline void keepPlayerAlive(platform::Engine& engine) {
    if (auto* pc = engine.scene().findComponent<player::Playercontroller>()) pc->health = 100.0f;
}

}  // namespace bench_support
