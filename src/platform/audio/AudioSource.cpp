#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Services.h"

namespace platform {

namespace {

// A source rests once this many frames passed since it last started a sound
// and its sounds have ended: a source that plays again and again (the
// player's gun) stays in the pass rather than leaving and rejoining it, each
// rejoin a move of the whole list behind it, while an explosion's bang (0.8 s
// at most) still rests for most of its 2 s.
constexpr std::uint64_t kQuietFrames = 30;
// Past that, whether its sounds ended is asked this often: each ask locks
// the mixer and looks through its voices.
constexpr std::uint64_t kSilenceCheckFrames = 8;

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
        wake();
        musicPlaying_ = true;
        appliedVolume_ = volume;
        return;
    }
    started(mixer.playOneShot(clip, 1.0f, pitch, {group_, std::clamp(volume, 0.0f, 1.0f)}, pan()));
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
    started(services().get<AudioSystem>().mixer().playOneShot(
        oneShot, std::clamp(volumeScale, 0.0f, 1.0f), pitch,
        {group_, std::clamp(volume, 0.0f, 1.0f)}, pan()));
}

void AudioSource::started(VoiceHandle voice) {
    if (!voice.valid()) return;
    // A source whose volume changes every frame never gets to the silence
    // check; no more than the mixer's voices sound at once, so past that
    // many handles some have ended.
    if (voices_.size() >= static_cast<std::size_t>(Mixer::kMaxVoices)) forgetEnded();
    voices_.push_back(voice);
    lastStart_ = time().frameCount;
    wake();
}

void AudioSource::wake() {
    if (!resting_) return;
    resting_ = false;
    // Changes while it rested reached nothing; the new sound starts at the
    // volume of now, which counts as applied.
    appliedVolume_ = volume;
    scene().rejoinLateUpdates(*this);
}

void AudioSource::forgetEnded() {
    const Mixer& mixer = services().get<AudioSystem>().mixer();
    std::erase_if(voices_, [&mixer](VoiceHandle v) { return !mixer.isPlaying(v); });
}

bool AudioSource::silent() {
    if (musicPlaying_) return false;
    forgetEnded();
    return voices_.empty();
}

void AudioSource::lateUpdate() {
    if (volume == appliedVolume_) {
        // Most sources in the world (an explosion's bang) fall silent for
        // good; until one plays again its volume has nothing to reach.
        const std::uint64_t quiet = time().frameCount - lastStart_;
        if (quiet < kQuietFrames || quiet % kSilenceCheckFrames != 0) return;
        if (silent()) {
            resting_ = true;
            scene().restFromLateUpdates(*this);
        }
        return;
    }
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
