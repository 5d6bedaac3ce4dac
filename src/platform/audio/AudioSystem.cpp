/*
 * Joins the mixer to its two possible listeners and turns world positions into pans.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

namespace platform {

AudioSystem::AudioSystem() : device_(mixer_), capture_(mixer_) {}

AudioSystem::~AudioSystem() {
    // Ends the callbacks while the mixer still exists.
    device_.close();
}

bool AudioSystem::openDevice() {
    return device_.open();
}

float AudioSystem::panAt(float x) const {
    if (!std::isfinite(x)) return x;
    const std::optional<Listener> listener =
        listenerSource_ ? listenerSource_() : std::optional<Listener>();
    // The negated comparison also catches a NaN width.
    if (!listener || !(listener->halfWidth > 0.0f) || !std::isfinite(listener->x)) return 0.0f;
    const float offset = (x - listener->x) / listener->halfWidth;
    // With the listener at 10 and half width 10, x = 15 gives 0.4 and x = 30 gives 0.8.
    return std::clamp(offset, -1.0f, 1.0f) * kWidestPan;
}

void AudioSystem::advance(double realSeconds) {
    // With a sound card the card pulls the samples itself.
    if (!device_.isOpen()) capture_.advance(realSeconds);
}

}  // namespace platform
