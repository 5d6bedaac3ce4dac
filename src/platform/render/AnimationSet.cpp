/*
 * Turns the names a set is authored with into indices once, so that animators can step through it
 * without comparing state names. States are settled first because every later step looks names up
 * among them: the default, then each state's follower, then the transitions. A bad entry is logged
 * and dropped or given a fallback.
 */
#include "platform/render/AnimationSet.h"

#include <cmath>

#include "platform/core/Log.h"

namespace platform {

AnimationSet::AnimationSet(std::string name, std::vector<AnimationState> states,
                           std::string defaultState, std::vector<AnimationTransition> transitions)
    : name_(std::move(name)) {
    // Built from name_, since the parameter has already been moved from.
    const std::string where = "AnimationSet \"" + name_ + "\": ";
    for (AnimationState& state : states) {
        // find() sees only the states kept so far, so the first of two equal names wins.
        if (find(state.name) >= 0) {
            Log::warning(where + "state \"" + state.name + "\" given twice; the second dropped");
            continue;
        }
        if (state.frames.empty()) {
            Log::warning(where + "state \"" + state.name + "\" has no frames");
        }
        // NaN would pass the <= test, hence the finite check. The 0 stored below is what makes
        // Animator skip its clock for this state.
        if (!std::isfinite(state.framesPerSecond) || state.framesPerSecond <= 0.0f) {
            Log::warning(where + "state \"" + state.name +
                         "\" has no positive frame rate; it shows its first frame");
            state.framesPerSecond = 0.0f;
        }
        states_.push_back(std::move(state));
    }
    if (states_.empty()) {
        Log::warning(where + "no states; animators with it show nothing new");
        return;
    }

    default_ = find(defaultState);
    if (default_ < 0) {
        Log::warning(where + "default state \"" + defaultState + "\" unknown; using \"" +
                     states_.front().name + "\"");
        default_ = 0;
    }

    // One entry is pushed per kept state, -1 included, so next_ stays index for index with
    // states_. A state may name one listed after it: with "flap" (no loop, then "glide") followed
    // by a looping "glide", next_ becomes {1, -1}.
    for (const AnimationState& state : states_) {
        int next = -1;
        if (!state.loop && !state.nextState.empty()) {
            next = find(state.nextState);
            if (next < 0) {
                Log::warning(where + "state \"" + state.name + "\" ends in unknown state \"" +
                             state.nextState + "\"; it holds its last frame");
            }
        }
        next_.push_back(next);
    }

    for (AnimationTransition& t : transitions) {
        const std::string label = "transition \"" + t.from + "\" -> \"" + t.to + "\"";
        // Here -1 means either any state or a name not found, so the check below looks at t.from
        // again to tell them apart.
        const int from = t.from.empty() ? -1 : find(t.from);
        const int to = find(t.to);
        if ((!t.from.empty() && from < 0) || to < 0) {
            Log::warning(where + label + " names an unknown state; dropped");
            continue;
        }
        bool named = true;
        for (const AnimationCondition& c : t.conditions) named = named && !c.parameter.empty();
        if (!named) {
            Log::warning(where + label + " has a condition without a parameter; dropped");
            continue;
        }
        // Without a condition it would hold in every state but its target and keep pulling the
        // animator there.
        if (from < 0 && t.conditions.empty()) {
            Log::warning(where + label + " from any state has no condition; dropped");
            continue;
        }
        // The given order is kept, because the first transition that holds is the one that fires.
        transitions_.push_back({from, to, std::move(t.conditions)});
    }
}

AnimationSetRef AnimationSet::create(std::string name, std::vector<AnimationState> states,
                                     std::string defaultState,
                                     std::vector<AnimationTransition> transitions) {
    return std::make_shared<const AnimationSet>(std::move(name), std::move(states),
                                                std::move(defaultState), std::move(transitions));
}

int AnimationSet::find(const std::string& stateName) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace platform
