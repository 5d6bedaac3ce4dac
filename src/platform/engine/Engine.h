// The engine: its log, clocks, the game's random generator, the registered scenes and
// the active one, the preference store, input, audio, the screen and the keyboard
// focus, and the frame loop in its fixed order:
//   1. input (front ends fill Input, pointer events reach the canvas)
//   2. physics: fixed steps from the scaled frame time, contacts after each step
//   3. start() for new behaviours, update() then lateUpdate() for all
//   4. timed sequences whose wait has ended
//   5. draw
//   6. end of frame: destroy marked objects, the ad service's reports, then
//      switch scene if asked
// Behaviours not yet started also start before 1 and before 2, so no pointer
// and no contact ever reaches a behaviour whose start() has not run.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ads/AdService.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Services.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Screen.h"
#include "platform/ui/KeyboardFocus.h"

namespace platform {

using SceneBuilder = std::function<void(Scene&)>;

class Engine {
  public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // Saves the preference store if anything changed.
    ~Engine();

    // Current while the engine lives (see Log); state dumps read its lines.
    Log& log() { return log_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    // Seeded 0 until the game seeds it, so headless runs repeat.
    Random& random() { return random_; }
    PreferenceStore& prefs() { return prefs_; }
    Input& input() { return input_; }
    AudioSystem& audio() { return audio_; }
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    // Where the game's typing goes; front ends feed it keyboard events.
    KeyboardFocus& keyboardFocus() { return keyboardFocus_; }
    // The one ad service of the game; it outlives every scene.
    AdService& ads() { return ads_; }
    // Everything above, for the scenes' components; see Services.
    Services& services() { return services_; }

    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    // Switches to the named scene at the end of the current frame. An unknown
    // name is logged as an error and changes nothing.
    void loadScene(std::string_view name);
    // Builds the named scene at once (start-up and tests). False if unknown.
    bool startScene(std::string_view name);
    bool hasActiveScene() const { return scene_ != nullptr; }
    Scene& scene() { return *scene_; }
    // The physics world of the active scene.
    PhysicsWorld& physics() { return PhysicsWorld::of(*scene_); }
    std::string_view activeSceneName() const;

    // Asks the run to end once this frame is over, as closing the window does:
    // the front end stops its loop and the store is saved as the engine goes.
    void quit();
    bool quitRequested() const { return quitRequested_; }

    // One frame of `realSeconds` (clamped to Time::maxFrameTime).
    void runFrame(double realSeconds);

    // Front-end hooks for phases 1 and 5.
    std::function<void()> inputPhase;
    std::function<void()> drawPhase;

  private:
    void stepPhysics();
    void switchScene(const std::string& name);

    // First in, last out: everything else may still log as it is made and
    // as it goes.
    Log log_;
    Time time_;
    Random random_;
    AudioSystem audio_;
    PreferenceStore prefs_;
    Input input_;
    Screen screen_;
    KeyboardFocus keyboardFocus_;
    AdService ads_;
    Services services_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::unique_ptr<Scene> scene_;
    std::string pendingScene_;
    double accumulator_ = 0.0;
    bool quitRequested_ = false;
};

}  // namespace platform
