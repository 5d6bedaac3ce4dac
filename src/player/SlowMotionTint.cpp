#include "player/SlowMotionTint.h"

#include <algorithm>

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace player {

float SlowMotionTint::target() const {
    const float scale = time().timeScale;
    const float slow = player ? player->slowdownfactor : 0.0f;
    // A factor of 1 or more has no slow motion to show; only a pause is slower.
    if (!(slow < 1.0f)) return scale < 1.0f ? 1.0f : 0.0f;
    return std::clamp((1.0f - scale) / (1.0f - slow), 0.0f, 1.0f);
}

void SlowMotionTint::lateUpdate() {
    const float goal = target();
    const float step = easeSeconds > 0.0f ? time().unscaledDeltaTime / easeSeconds : 1.0f;
    strength_ =
        goal > strength_ ? std::min(goal, strength_ + step) : std::max(goal, strength_ - step);
    if (!tint) return;
    // Smoothed at both ends, so the vignette neither snaps on nor off.
    const float look = strength_ * strength_ * (3.0f - 2.0f * strength_);
    tint->color = color.withAlpha(color.a * look);
    // Off at full speed: an invisible full-screen picture would still be drawn.
    tint->enabled = strength_ > 0.0f;
}

void SlowMotionTint::describe(platform::Description& out) const {
    out.field("strength", strength_);
}

}  // namespace player
