// Plays an AnimationSet on the SpriteRenderer of its object: each frame,
// after every update() (so it sees the parameters the game set this frame),
// it tries the set's transitions in order, advances the current state on
// game time and writes the current frame's picture name into the sprite.
// Parameters belong to the animator and survive a change of set.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/AnimationSet.h"

namespace platform {

class Animator : public Behaviour {
  public:
    SKYLULL_COMPONENT(Animator)

    // Starts the set's default state from its first frame; nullptr stops
    // animating and leaves the sprite's picture as it is.
    void setController(AnimationSetRef set);
    const AnimationSetRef& controller() const { return set_; }

    // Unknown float parameters read 0.
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    // A trigger stays set until a transition that needs it fires, or it is reset.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool triggerSet(std::string_view name) const;

    // Empty without a set.
    const std::string& currentState() const;
    // Index into the current state's frames.
    int currentFrame() const { return frame_; }

    void lateUpdate() override;

    void describe(Description& out) const override;

  private:
    void enter(int state);
    bool holds(const AnimationSet::Transition& transition) const;
    void showFrame();

    AnimationSetRef set_;
    int state_ = -1;
    int frame_ = 0;
    float elapsed_ = 0.0f;
    bool warnedNoSprite_ = false;
    // An animator holds a handful of parameters, read by every transition
    // every frame: a short list beats a tree of strings.
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::string> triggers_;
};

}  // namespace platform
