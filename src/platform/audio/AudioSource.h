// A sound source on an object: plays clips once at its volume and pitch, or,
// with `loop` set, plays its clip as the scene's music (one music track at a
// time, muffled by an AudioLowPassFilter on the same object). Changing the
// volume also changes what it is playing now. Its sounds stop with its object.
// A source in the world can pan its one-shots by where its object is on
// screen when each starts; the music is always centred.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Behaviour.h"

namespace platform {

using ClipRef = std::shared_ptr<const AudioClip>;

class AudioSource : public Behaviour {
  public:
    SKYLULL_COMPONENT(AudioSource)

    ClipRef clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    // Pan each one-shot by its object's x relative to the middle of the
    // screen (see AudioSystem::panAt). Off for sources that are not in the
    // world, such as a counter on the canvas.
    bool panByPosition = false;

    // Plays `clip` (music when `loop` is set).
    void play();
    void stop();
    // Plays `oneShot` once at volume × `volumeScale` and the current pitch.
    void playOneShot(const ClipRef& oneShot, float volumeScale = 1.0f);
    bool playingMusic() const { return musicPlaying_; }

    void start() override;
    void lateUpdate() override;
    void describe(Description& out) const override;

  protected:
    void onAttach() override;
    void onDetach() override;

  private:
    // The pan for a one-shot starting now.
    float pan() const;
    // Keeps `voice` among those a volume change reaches, and wakes the source.
    void started(VoiceHandle voice);
    // Puts a resting source back in the frame passes; nothing for one that
    // never left.
    void wake();
    void forgetEnded();
    // True once none of its one-shots sounds any more (forgetting those that
    // ended) and no music plays: a volume change would then reach nothing.
    bool silent();

    std::uint32_t group_ = 0;
    // One-shots started and not yet seen ended; at most the mixer's voices.
    std::vector<VoiceHandle> voices_;
    // Out of the frame passes: silent, with its volume applied.
    bool resting_ = false;
    // The frame it last started a one-shot in.
    std::uint64_t lastStart_ = 0;
    bool musicPlaying_ = false;
    float appliedVolume_ = -1.0f;
};

// The low-pass filter on the music played by the AudioSource on its object.
class AudioLowPassFilter : public Behaviour {
  public:
    SKYLULL_COMPONENT(AudioLowPassFilter)

    // Hz; 22000 leaves the music as it is.
    float cutoffFrequency = 5000.0f;

    void lateUpdate() override;
    void describe(Description& out) const override;
};

}  // namespace platform
