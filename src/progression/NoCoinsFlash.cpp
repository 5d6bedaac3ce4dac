/*
 * Turns each trigger on the animator into a timed shake, colour fade and message. One elapsed
 * clock drives all three, so a trigger that arrives midway restarts them together. start() has to
 * store the rest position before update() offsets from it.
 */
#include "progression/NoCoinsFlash.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Time.h"
#include "progression/NewShop.h"

namespace progression {

using platform::Color;
using platform::Vec2;

void NoCoinsFlash::start() {
    if (target) restPosition_ = target->anchoredPosition;
    if (message) message->setActive(false);
}

void NoCoinsFlash::update() {
    const std::string_view trigger = NewShop::kNoCoinsTrigger;
    if (animator && animator->triggerSet(trigger)) {
        animator->resetTrigger(trigger);
        elapsed_ = 0.0f;
        playing_ = true;
        if (message) message->setActive(true);
    }
    if (!playing_) return;
    // Real time: the menu may be left at any time scale.
    elapsed_ += time().unscaledDeltaTime;
    if (message && elapsed_ >= messageSeconds) message->setActive(false);
    const float t = seconds > 0.0f ? std::min(elapsed_ / seconds, 1.0f) : 1.0f;
    const float swing = std::sin(2.0f * std::numbers::pi_v<float> * shakes * t);
    if (target) {
        // Offsetting from the stored rest position keeps frames from adding up. With amplitude 10,
        // shakes 2 and t 0.125, swing is sin(pi/2) = 1 and the offset 8.75.
        target->anchoredPosition = restPosition_ + Vec2{amplitude * (1.0f - t) * swing, 0.0f};
    }
    if (text) text->color = Color::lerp(flashColor, restColor, t);
    if (t >= 1.0f) {
        if (target) target->anchoredPosition = restPosition_;
        // A message that outlasts the shake still needs update() to hide it.
        playing_ = elapsed_ < messageSeconds;
    }
}

}  // namespace progression
