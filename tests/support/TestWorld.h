// A real engine with one scene built by the test, run at 60 frames a second.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/engine/Engine.h"

namespace testing_support {

struct TestWorld {
    platform::Engine engine;

    explicit TestWorld(std::function<void(platform::Scene&)> build = {},
                       std::string sceneName = "Test") {
        engine.registerScene(sceneName, [build](platform::Scene& s) {
            if (build) build(s);
        });
        engine.startScene(sceneName);
    }
    platform::Scene& scene() { return engine.scene(); }
    void frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) engine.runFrame(seconds);
    }
};

// Writes every call it gets, with the other object's name, into a shared list.
class Recorder : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(Recorder)

    std::vector<std::string>* calls = nullptr;

    void onTriggerEnter(const platform::Contact& c) override { note("triggerEnter", c); }
    void onTriggerStay(const platform::Contact& c) override { note("triggerStay", c); }
    void onTriggerExit(const platform::Contact& c) override { note("triggerExit", c); }
    void onCollisionEnter(const platform::Contact& c) override { note("collisionEnter", c); }
    void onCollisionStay(const platform::Contact& c) override { note("collisionStay", c); }
    void onCollisionExit(const platform::Contact& c) override { note("collisionExit", c); }

  private:
    void note(const char* what, const platform::Contact& c) {
        if (calls) calls->push_back(gameObject().name + " " + what + " " + c.other.name);
    }
};

}  // namespace testing_support
