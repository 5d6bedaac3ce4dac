// A sprite animation state machine, shared by every animator that plays it
// and never changed once made: named states, each a list of picture names
// played at a frame rate, and transitions between them driven by float
// parameters and triggers. Animators hold it by AnimationSetRef, so swapping
// a plane's skin is swapping one pointer.
//
//     auto set = AnimationSet::create("boost",
//         {{"right", {"boost right"}}, {"up", {"boost up"}}},
//         "right",
//         {{"", "up", {AnimationCondition::greater("Player direction", 45.0f)}}});
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

struct AnimationState {
    AnimationState(std::string stateName, std::vector<std::string> stateFrames, float rate = 12.0f,
                   bool loops = true, std::string then = {})
        : name(std::move(stateName)),
          frames(std::move(stateFrames)),
          framesPerSecond(rate),
          loop(loops),
          nextState(std::move(then)) {}

    std::string name;
    // Picture names, in playing order.
    std::vector<std::string> frames;
    float framesPerSecond = 12.0f;
    bool loop = true;
    // For a state that does not loop: where to go once its last frame has
    // shown for its time. Empty: stay on the last frame.
    std::string nextState;
};

struct AnimationCondition {
    enum class Kind { Greater, Less, Trigger };

    Kind kind = Kind::Trigger;
    std::string parameter;
    float threshold = 0.0f;

    // The float parameter is strictly above / below the threshold.
    static AnimationCondition greater(std::string parameter, float threshold) {
        return {Kind::Greater, std::move(parameter), threshold};
    }
    static AnimationCondition less(std::string parameter, float threshold) {
        return {Kind::Less, std::move(parameter), threshold};
    }
    // The trigger is set; firing the transition consumes it.
    static AnimationCondition trigger(std::string name) {
        return {Kind::Trigger, std::move(name), 0.0f};
    }
};

struct AnimationTransition {
    // Empty: from any state other than `to` itself (so a transition from any
    // state does not restart its target every frame).
    std::string from;
    std::string to;
    // All must hold; none means "always" (from a named state only).
    std::vector<AnimationCondition> conditions;
};

class AnimationSet;
using AnimationSetRef = std::shared_ptr<const AnimationSet>;

class AnimationSet {
  public:
    // States and transitions resolved by name. Mistakes are logged as
    // warnings and leave the rest usable: a repeated state name or a
    // transition naming an unknown state (or a condition without a parameter
    // name, or an unconditional one from any state) is dropped, an unknown
    // default falls back to the first state, an unknown nextState holds the
    // last frame, a state without frames leaves the sprite's picture as it
    // is, a frame rate that is not positive shows only the first frame.
    AnimationSet(std::string name, std::vector<AnimationState> states, std::string defaultState,
                 std::vector<AnimationTransition> transitions);

    static AnimationSetRef create(std::string name, std::vector<AnimationState> states,
                                  std::string defaultState,
                                  std::vector<AnimationTransition> transitions);

    // Index of a state in the resolved form, as animators use it.
    struct Transition {
        int from = -1;  // -1: any state
        int to = 0;
        std::vector<AnimationCondition> conditions;
    };

    const std::string& name() const { return name_; }
    const std::vector<AnimationState>& states() const { return states_; }
    // Transitions in the order they are tried.
    const std::vector<Transition>& transitions() const { return transitions_; }
    // -1 when the set has no states.
    int defaultState() const { return default_; }
    // -1 for no next state.
    int nextStateOf(int state) const { return next_[static_cast<std::size_t>(state)]; }
    int find(const std::string& stateName) const;

  private:
    std::string name_;
    std::vector<AnimationState> states_;
    std::vector<Transition> transitions_;
    std::vector<int> next_;
    int default_ = -1;
};

}  // namespace platform
