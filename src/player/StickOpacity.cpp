#include "player/StickOpacity.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "shared/PrefKeys.h"

namespace player {

void StickOpacity::start() {
    if (ring) ringAlpha_ = ring->color.a;
    if (knob) knobAlpha_ = knob->color.a;
}

void StickOpacity::update() {
    if (!shared::has(prefs(), shared::keys::stickopacity)) return;
    float opacity = shared::read(prefs(), shared::keys::stickopacity);
    if (!std::isfinite(opacity)) opacity = 1.0f;
    opacity = std::clamp(opacity, kFaintest, 1.0f);
    if (ring) ring->color.a = ringAlpha_ * opacity;
    if (knob) knob->color.a = knobAlpha_ * opacity;
}

}  // namespace player
