#include "player/HitFeedback.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "scoring/PlayerView.h"

namespace player {

namespace {

// Dies away fast at first and gently at the end, as a jolt does.
float fading(float age, float seconds) {
    if (!(seconds > 0.0f) || age >= seconds) return 0.0f;
    const float left = 1.0f - age / seconds;
    return left * left;
}

// The vertical swing runs at a different pace from the sideways one, so the
// view wobbles rather than sliding along one line.
constexpr float kVerticalPace = 0.77f;

}  // namespace

void HitFeedback::readHealths(std::vector<float>& into) const {
    into.clear();
    for (const auto& player : players) {
        const auto* view = player ? player->getComponent<scoring::PlayerView>() : nullptr;
        into.push_back(view ? view->currentHealth() : 0.0f);
    }
}

void HitFeedback::hit(float damage) {
    if (!(damage > 0.0f) || !(fullDamage > 0.0f)) return;
    const float strength = std::min(damage / fullDamage, 1.0f);
    strength_ = std::max(strength, strength_ * fading(shakeAge_, shakeSeconds));
    shakeAge_ = 0.0f;
    flashAge_ = 0.0f;
}

float HitFeedback::shakeStrength() const {
    return strength_ * fading(shakeAge_, shakeSeconds);
}

float HitFeedback::flashStrength() const {
    return strength_ * fading(flashAge_, flashSeconds);
}

void HitFeedback::lateUpdate() {
    readHealths(healths_);
    const std::vector<float>& now = healths_;
    // Health only comes back with a continue, which is no hit; the first
    // frame has nothing to compare with. A plane whose run is already over
    // (below 0) still takes hits, but they no longer shake its game-over screen.
    if (lastHealths_.size() == now.size()) {
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (lastHealths_[i] >= 0.0f && now[i] < lastHealths_[i]) hit(lastHealths_[i] - now[i]);
        }
    }
    lastHealths_.swap(healths_);

    const float shake = shakeStrength() * shakeReach;
    const float turn = 2.0f * std::numbers::pi_v<float> * shakeSwings * clock_;
    if (camera) camera->shake = {shake * std::sin(turn), shake * std::cos(turn * kVerticalPace)};
    if (flash) {
        flash->color = flashColor.withAlpha(flashColor.a * flashStrength());
        // Off at rest: an invisible full-screen picture would still be drawn.
        flash->enabled = flashStrength() > 0.0f;
    }
    const float dt = time().unscaledDeltaTime;
    clock_ += dt;
    shakeAge_ += dt;
    flashAge_ += dt;
}

void HitFeedback::describe(platform::Description& out) const {
    out.field("shake", shakeStrength());
    out.field("flash", flashStrength());
}

}  // namespace player
