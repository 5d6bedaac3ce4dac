// The engine's clocks. Game code reads deltaTime (already scaled) for every
// motion, timer and cooldown, so the whole world slows together.
#pragma once

#include <cstdint>

namespace platform {

struct Time {
    // Global speed factor: 1 normal, below 1 slow motion, 0 paused.
    float timeScale = 1.0f;
    // Length of one physics step in game seconds; game code may set it.
    float fixedDeltaTime = 0.02f;
    // This frame's real length (clamped to maxFrameTime) times timeScale.
    float deltaTime = 0.0f;
    // This frame's real length, clamped to maxFrameTime.
    float unscaledDeltaTime = 0.0f;
    // Game seconds and real seconds since the engine started.
    double time = 0.0;
    double realTime = 0.0;
    std::uint64_t frameCount = 0;

    // A long stall (a window drag, a debugger) counts as this much time at most.
    static constexpr float maxFrameTime = 0.1f;
    // Physics steps one frame may take; a backlog beyond that is dropped.
    static constexpr int maxStepsPerFrame = 8;
};

}  // namespace platform
