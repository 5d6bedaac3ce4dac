#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/core/Description.h"
#include "platform/core/Engine.h"

namespace platform {

namespace {
std::uint32_t nextGroup() {
    static std::uint32_t counter = 0;
    return ++counter;
}
}  // namespace

void AudioSource::onAttach() {
    group_ = nextGroup();
}

void AudioSource::onDetach() {
    Mixer& mixer = engine().audio().mixer();
    mixer.stopGroup(group_);
    if (musicPlaying_) mixer.stopMusic();
    musicPlaying_ = false;
}

void AudioSource::start() {
    if (playOnAwake) play();
}

void AudioSource::play() {
    if (!clip) return;
    Mixer& mixer = engine().audio().mixer();
    if (loop) {
        mixer.setMusic(clip, volume);
        musicPlaying_ = true;
        appliedVolume_ = volume;
        return;
    }
    mixer.playOneShot(clip, 1.0f, pitch, {group_, std::clamp(volume, 0.0f, 1.0f)});
}

void AudioSource::stop() {
    Mixer& mixer = engine().audio().mixer();
    mixer.stopGroup(group_);
    if (musicPlaying_) mixer.stopMusic();
    musicPlaying_ = false;
}

void AudioSource::playOneShot(const ClipRef& oneShot, float volumeScale) {
    if (!oneShot) return;
    engine().audio().mixer().playOneShot(oneShot, std::clamp(volumeScale, 0.0f, 1.0f), pitch,
                                         {group_, std::clamp(volume, 0.0f, 1.0f)});
}

void AudioSource::lateUpdate() {
    if (volume == appliedVolume_) return;
    appliedVolume_ = volume;
    Mixer& mixer = engine().audio().mixer();
    mixer.setGroupVolume(group_, std::clamp(volume, 0.0f, 1.0f));
    if (musicPlaying_) mixer.setMusicVolume(volume);
}

void AudioSource::describe(Description& out) const {
    out.field("clip", clip ? clip->name() : std::string());
    out.field("volume", volume);
    out.field("pitch", pitch);
    out.field("loop", loop);
}

void AudioLowPassFilter::lateUpdate() {
    const auto* source = gameObject().getComponent<AudioSource>();
    if (source && source->playingMusic()) engine().audio().mixer().setMusicCutoff(cutoffFrequency);
}

void AudioLowPassFilter::describe(Description& out) const {
    out.field("cutoffFrequency", cutoffFrequency);
}

}  // namespace platform
