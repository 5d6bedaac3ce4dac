// The game's software mixer: many one-shot voices (resampled for pitch, each
// panned where it was made) plus one looping music track behind a low-pass
// filter, always centred, summed into stereo float at kSampleRate. Control calls belong to the game
// thread; mix() may run at the same time on the audio thread. One mutex guards the state; mix()
// holds it for one render, during which it never allocates, logs or frees a clip (clips are only
// ever let go on the game thread).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/audio/AudioClip.h"
#include "platform/audio/GainGlide.h"
#include "platform/audio/LowPassFilter.h"

namespace platform {

// Identifies one voice. Ids are never reused, so a handle whose voice has ended
// (or was stolen) simply refers to nothing.
struct VoiceHandle {
    std::uint64_t id = 0;
    bool valid() const { return id != 0; }
};

// Voices tagged with the same id (for instance the sound source that played
// them) can be stopped or re-levelled together. `volume` multiplies the voice's
// own volume.
struct VoiceGroup {
    std::uint32_t id = 0;
    float volume = 1.0f;
};

class Mixer {
  public:
    // When every voice is busy, a new one-shot takes over the oldest voice.
    static constexpr int kMaxVoices = 64;

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Plays `clip` once. `pitch` scales speed and pitch together (0.5 plays an
    // octave lower for twice as long). Volumes are multipliers clamped to 0..1.
    // `pan` places it from -1 (left) to 1 (right), clamped, with equal power:
    // centred it plays at its level in both channels, as an unpanned sound
    // does, and moving it to one side keeps left² + right² the same.
    // Returns an invalid handle, with a warning, for a missing clip, a
    // non-finite volume or pan or a pitch that is not a positive number; an
    // empty clip plays nothing and also gives an invalid handle.
    VoiceHandle playOneShot(std::shared_ptr<const AudioClip> clip, float volume = 1.0f,
                            float pitch = 1.0f, VoiceGroup group = {}, float pan = 0.0f);
    // True while the voice is still sounding (not ended, stopped out or stolen).
    bool isPlaying(VoiceHandle voice) const;
    // Changes one voice's own volume; ignored for a voice that has ended.
    void setVoiceVolume(VoiceHandle voice, float volume);
    // Sets the group volume of every voice of `group` that is playing now.
    void setGroupVolume(std::uint32_t group, float volume);
    // Fades out (over a few ms) and ends every voice of `group`.
    void stopGroup(std::uint32_t group);
    int activeVoiceCount() const;

    // Loops `clip` seamlessly from its start. Passing the clip that is already
    // playing only changes the volume; another clip takes over while the old one
    // fades out. A missing or empty clip is refused with a warning.
    void setMusic(std::shared_ptr<const AudioClip> clip, float volume = 1.0f);
    void setMusicVolume(float volume);
    float musicVolume() const;
    // Cutoff of the music's low-pass filter (one-shots are never filtered); see
    // LowPassFilter for the clamping. The filter starts open.
    void setMusicCutoff(float hz);
    // The cutoff as last asked for, before clamping.
    float musicCutoff() const;
    // Fades the music out over a few ms.
    void stopMusic();
    bool isMusicPlaying() const;

    void setMasterVolume(float volume);
    float masterVolume() const;

    // Renders `frames` frames of interleaved stereo. Called from the audio
    // thread (or by the game itself when headless); it never allocates or logs,
    // so a null buffer or a non-positive count just does nothing. The sum is
    // soft-limited so it always stays inside [-1, 1].
    void mix(float* interleavedStereo, int frames);
    // Moves everything on by `frames` frames exactly as mix() would (voices
    // end, fades and glides run, the music loops) without working out a
    // sample, for when nobody listens. The music filter forgets what it was
    // ringing, so sound resumes from a quiet filter.
    void skip(int frames);

  private:
    static constexpr int kBlockFrames = 256;

    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;
        double step = 1.0;
        float volume = 1.0f;
        float groupVolume = 1.0f;
        // The pan's share of the voice's level in each channel.
        float left = 1.0f;
        float right = 1.0f;
        GainGlide gain;
        std::uint64_t id = 0;
        std::uint32_t group = 0;
        bool active = false;
        bool stopping = false;
    };

    struct MusicDeck {
        std::shared_ptr<const AudioClip> clip;
        std::size_t position = 0;
        GainGlide fade;
        bool active = false;
    };

    // The voices sounding at the start of a skip(), less those that ended
    // since: nothing can start one while skip() holds the lock.
    struct PlayingVoices {
        // Only the first `count` are set.
        std::array<Voice*, kMaxVoices> voices;
        std::size_t count = 0;
    };

    Voice* findVoice(VoiceHandle voice);
    Voice& freeOrOldestVoice();
    // Counts down the filter's tail; false when the block is plain silence
    // with nothing moving, so it needs no work at all. `voicesOn`: a voice
    // is sounding.
    bool blockSounds(int frames, bool voicesOn);
    void renderBlock(float* interleavedStereo, int frames);
    void renderVoice(Voice& voice, int frames);
    void renderMusicDeck(MusicDeck& deck, int frames);
    void skipBlock(int frames, PlayingVoices& playing);
    void skipVoice(Voice& voice, int frames);
    void skipMusicDeck(MusicDeck& deck, int frames);

    mutable std::mutex mutex_;
    std::array<Voice, kMaxVoices> voices_;
    std::uint64_t nextVoiceId_ = 1;
    MusicDeck music_;
    MusicDeck outgoingMusic_;
    GainGlide musicVolume_;
    LowPassFilter musicFilter_;
    GainGlide masterVolume_;
    // Frames the music filter still rings after the last music played; while
    // it is 0 and nothing plays, a block is plain silence and costs nothing.
    int filterTailFrames_ = 0;
    std::array<float, kBlockFrames> leftBus_{};
    std::array<float, kBlockFrames> rightBus_{};
    std::array<float, kBlockFrames> musicBus_{};
};

}  // namespace platform
