#include "platform/audio/AudioSystem.h"

namespace platform {

AudioSystem::AudioSystem() : device_(mixer_), capture_(mixer_) {}

AudioSystem::~AudioSystem() {
    device_.close();
}

bool AudioSystem::openDevice() {
    return device_.open();
}

void AudioSystem::advance(double realSeconds) {
    // With a sound card the card pulls the samples itself.
    if (!device_.isOpen()) capture_.advance(realSeconds);
}

}  // namespace platform
