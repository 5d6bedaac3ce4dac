#include "platform/engine/Engine.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/device/Clock.h"
#include "platform/render/Camera.h"

namespace platform {

Engine::Engine() {
    services_.provide(*this);
    services_.provide(time_);
    services_.provide(random_);
    services_.provide(audio_);
    services_.provide(prefs_);
    services_.provide(input_);
    services_.provide(screen_);
    services_.provide(keyboardFocus_);
    services_.provide(ads_);
    // Panned effects hear from the middle of what the scene's camera shows.
    audio_.setListenerSource([this]() -> std::optional<Listener> {
        const Camera* camera = scene_ ? Camera::main(*scene_) : nullptr;
        if (!camera || !camera->valid()) return std::nullopt;
        return Listener{camera->centre().x, camera->halfWidth()};
    });
}

Engine::~Engine() {
    // Objects go before the store is saved: their onDestroy may still write.
    scene_.reset();
    prefs_.flush();
}

void Engine::registerScene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool Engine::hasScene(std::string_view name) const {
    return builders_.contains(name);
}

void Engine::loadScene(std::string_view name) {
    if (!hasScene(name)) {
        Log::error("No scene named \"" + std::string(name) + "\"; staying in this one.");
        return;
    }
    pendingScene_ = std::string(name);
}

bool Engine::startScene(std::string_view name) {
    if (!hasScene(name)) {
        Log::error("No scene named \"" + std::string(name) + "\".");
        return false;
    }
    switchScene(std::string(name));
    return true;
}

std::string_view Engine::activeSceneName() const {
    return scene_ ? std::string_view(scene_->name()) : std::string_view();
}

void Engine::switchScene(const std::string& name) {
    scene_.reset();
    prefs_.flush();
    accumulator_ = 0.0;
    scene_ = std::make_unique<Scene>(services_, name);
    scene_->addPart<PhysicsWorld>(*scene_);
    scene_->scheduler().beginFrame(time_.time, time_.realTime, time_.frameCount);
    builders_.find(name)->second(*scene_);
}

void Engine::runFrame(double realSeconds) {
    const float real = std::clamp(static_cast<float>(realSeconds), 0.0f, Time::maxFrameTime);
    time_.timeScale = std::max(time_.timeScale, 0.0f);
    time_.unscaledDeltaTime = real;
    time_.deltaTime = real * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.realTime += real;
    ++time_.frameCount;

    if (scene_) {
        scene_->scheduler().beginFrame(time_.time, time_.realTime, time_.frameCount);
        // New objects start before anything reaches them: pointers, contacts, updates.
        scene_->runStarts();
    }
    if (inputPhase) inputPhase();
    if (scene_) {
        scene_->runStarts();
        stepPhysics();
        scene_->runStarts();
        scene_->runUpdates();
        scene_->scheduler().resumeDue();
    }
    if (drawPhase) drawPhase();
    if (scene_) scene_->destroyMarked(time_.time);
    audio_.advance(real);
    // Between frames: the reports may change any object of the scene.
    ads_.advance(real);
    // A clock set from the command line keeps pace with the frames.
    advanceRunningClock(real);
    input_.endFrame();
    if (!pendingScene_.empty()) {
        std::string next = std::move(pendingScene_);
        pendingScene_.clear();
        switchScene(next);
    }
    prefs_.flushIfDue(time_.realTime);
}

void Engine::stepPhysics() {
    accumulator_ += time_.deltaTime;
    const double step = time_.fixedDeltaTime;
    if (step <= 0.0) {
        accumulator_ = 0.0;
        return;
    }
    // The sum of frame times drifts from whole steps by rounding; a step that
    // is short by less than this still runs, so 50 steps fill a second.
    constexpr double kSlack = 1e-7;
    int steps = 0;
    while (accumulator_ + kSlack >= step) {
        if (steps == Time::maxStepsPerFrame) {
            accumulator_ = 0.0;
            break;
        }
        physics().step(static_cast<float>(step));
        accumulator_ -= step;
        ++steps;
    }
}

}  // namespace platform
