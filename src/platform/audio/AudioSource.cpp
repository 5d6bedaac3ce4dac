/*
 * Turns a component's settings into mixer calls, with a looping clip taking the mixer's music
 * track and other clips playing as one-shots tagged with this source's group id. That id, taken on
 * attach, lets later volume changes and stops reach those one-shots without keeping voice handles.
 * The low-pass component sets the music cutoff only while the source on its object is playing
 * music.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Services.h"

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
    Mixer& mixer = services().get<AudioSystem>().mixer();
    mixer.stopGroup(group_);
    // The flag keeps a source that never started music from silencing another source's track.
    if (musicPlaying_) mixer.stopMusic();
    musicPlaying_ = false;
}

void AudioSource::start() {
    if (playOnAwake) play();
}

void AudioSource::play() {
    if (!clip) return;
    Mixer& mixer = services().get<AudioSystem>().mixer();
    if (loop) {
        mixer.setMusic(clip, volume);
        musicPlaying_ = true;
        appliedVolume_ = volume;
        return;
    }
    // The source volume travels as the group volume, so lateUpdate can change it while the clip
    // sounds.
    mixer.playOneShot(clip, 1.0f, pitch, {group_, std::clamp(volume, 0.0f, 1.0f)}, pan());
}

float AudioSource::pan() const {
    if (!panByPosition) return 0.0f;
    return services().get<AudioSystem>().panAt(gameObject().transform().position().x);
}

void AudioSource::stop() {
    Mixer& mixer = services().get<AudioSystem>().mixer();
    mixer.stopGroup(group_);
    if (musicPlaying_) mixer.stopMusic();
    musicPlaying_ = false;
}

void AudioSource::playOneShot(const ClipRef& oneShot, float volumeScale) {
    if (!oneShot) return;
    services().get<AudioSystem>().mixer().playOneShot(
        oneShot, std::clamp(volumeScale, 0.0f, 1.0f), pitch,
        {group_, std::clamp(volume, 0.0f, 1.0f)}, pan());
}

void AudioSource::lateUpdate() {
    // The applied volume starts at -1, outside the normal range, so the first pass normally pushes
    // the volume.
    if (volume == appliedVolume_) return;
    appliedVolume_ = volume;
    Mixer& mixer = services().get<AudioSystem>().mixer();
    mixer.setGroupVolume(group_, std::clamp(volume, 0.0f, 1.0f));
    if (musicPlaying_) mixer.setMusicVolume(volume);
}

void AudioSource::describe(Description& out) const {
    out.field("clip", clip ? clip->name() : std::string());
    out.field("volume", volume);
    out.field("pitch", pitch);
    out.field("loop", loop);
    out.field("panByPosition", panByPosition);
}

void AudioLowPassFilter::lateUpdate() {
    const auto* source = gameObject().getComponent<AudioSource>();
    if (source && source->playingMusic())
        services().get<AudioSystem>().mixer().setMusicCutoff(cutoffFrequency);
}

void AudioLowPassFilter::describe(Description& out) const {
    out.field("cutoffFrequency", cutoffFrequency);
}

}  // namespace platform
