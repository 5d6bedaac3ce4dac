#include "platform/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

namespace {
// The entry for parameter `name` in an animator's list, or nullptr.
template <typename Floats>
auto* floatNamed(Floats& floats, std::string_view name) {
    const auto it = std::find_if(floats.begin(), floats.end(),
                                 [name](const auto& entry) { return entry.first == name; });
    return it != floats.end() ? &*it : nullptr;
}
}  // namespace

// The sprite changes only at the next lateUpdate(). A trigger still set from before can fire a
// transition of the new set.
void Animator::setController(AnimationSetRef set) {
    set_ = std::move(set);
    enter(set_ ? set_->defaultState() : -1);
}

void Animator::setFloat(std::string_view name, float value) {
    if (auto* entry = floatNamed(floats_, name)) {
        entry->second = value;
    } else {
        floats_.emplace_back(std::string(name), value);
    }
}

float Animator::getFloat(std::string_view name) const {
    const auto* entry = floatNamed(floats_, name);
    return entry ? entry->second : 0.0f;
}

void Animator::setTrigger(std::string_view name) {
    if (!triggerSet(name)) triggers_.emplace_back(name);
}

void Animator::resetTrigger(std::string_view name) {
    std::erase(triggers_, name);
}

bool Animator::triggerSet(std::string_view name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

const std::string& Animator::currentState() const {
    // The function returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    return state_ >= 0 ? set_->states()[static_cast<std::size_t>(state_)].name : none;
}

// Restarts the clock even when the state is the current one, as a named state's transition to
// itself does.
void Animator::enter(int state) {
    state_ = state;
    frame_ = 0;
    elapsed_ = 0.0f;
}

bool Animator::holds(const AnimationSet::Transition& transition) const {
    // A transition from any state is refused while its target is playing; a named one needs
    // exactly its own state. With no conditions, all_of below is true.
    if (transition.from < 0 ? state_ == transition.to : state_ != transition.from) return false;
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimationCondition& c) {
                           switch (c.kind) {
                               case AnimationCondition::Kind::Greater:
                                   return getFloat(c.parameter) > c.threshold;
                               case AnimationCondition::Kind::Less:
                                   return getFloat(c.parameter) < c.threshold;
                               case AnimationCondition::Kind::Trigger:
                                   return triggerSet(c.parameter);
                           }
                           return false;
                       });
}

void Animator::lateUpdate() {
    if (state_ < 0) return;
    bool moved = false;
    for (const AnimationSet::Transition& t : set_->transitions()) {
        if (!holds(t)) continue;
        // Only the transition that fires uses up its triggers; those of transitions that failed
        // stay set for a later frame.
        for (const AnimationCondition& c : t.conditions) {
            if (c.kind == AnimationCondition::Kind::Trigger) resetTrigger(c.parameter);
        }
        enter(t.to);
        moved = true;
        break;
    }

    const AnimationState& state = set_->states()[static_cast<std::size_t>(state_)];
    const int frames = static_cast<int>(state.frames.size());
    // A state entered by a transition this frame gets no time yet, so its first picture is shown.
    // Without frames or a positive rate the clock stands still, and nextState is never reached.
    if (!moved && frames > 0 && state.framesPerSecond > 0.0f) {
        elapsed_ += scene().time().deltaTime;
        // At 12 frames per second, 0.3 s gives floor(3.6) = 3. With three frames a loop is back at
        // frame 0 and keeps 0.05 s on its clock, while a state that does not loop has finished.
        const int shown = static_cast<int>(std::floor(elapsed_ * state.framesPerSecond));
        if (state.loop) {
            frame_ = shown % frames;
            // Keeps the clock small so a long-running loop does not lose
            // precision; the frame shown is the same.
            elapsed_ = std::fmod(elapsed_, static_cast<float>(frames) / state.framesPerSecond);
        } else if (shown >= frames && set_->nextStateOf(state_) >= 0) {
            // Time left over from the finished state is dropped; the next one starts at zero.
            enter(set_->nextStateOf(state_));
        } else {
            frame_ = std::min(shown, frames - 1);
        }
    }
    showFrame();
}

void Animator::showFrame() {
    const AnimationState& state = set_->states()[static_cast<std::size_t>(state_)];
    // Leaves the sprite showing the previous state's picture.
    if (state.frames.empty()) return;
    auto* sprite = gameObject().getComponent<SpriteRenderer>();
    if (sprite == nullptr) {
        if (!warnedNoSprite_) {
            warnedNoSprite_ = true;
            Log::warning("Animator on \"" + gameObject().name + "\": no SpriteRenderer to animate");
        }
        return;
    }
    const std::string& picture = state.frames[static_cast<std::size_t>(frame_)];
    if (sprite->picture != picture) sprite->picture = picture;
}

void Animator::describe(Description& out) const {
    out.field("controller", set_ ? std::string_view(set_->name()) : std::string_view());
    out.field("currentState", currentState());
}

}  // namespace platform
