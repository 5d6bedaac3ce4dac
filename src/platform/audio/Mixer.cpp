#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include "platform/core/Log.h"

namespace platform {

namespace {

// Below the knee the sum passes untouched; above it the level bends smoothly
// (same value and slope at the knee) towards full scale without passing it,
// so a pile of loud one-shots thickens instead of cracking.
constexpr float kLimiterKnee = 0.7f;

float softLimit(float x) {
    const float magnitude = std::abs(x);
    if (magnitude <= kLimiterKnee) return x;
    const float headroom = 1.0f - kLimiterKnee;
    const float bent = kLimiterKnee + headroom * std::tanh((magnitude - kLimiterKnee) / headroom);
    return std::copysign(bent, x);
}

// Volumes are multipliers 0..1: out-of-range values are clamped quietly (they
// arrive every frame from settings), but a non-finite one is a fault upstream.
bool acceptVolume(float& volume, const char* what) {
    if (!std::isfinite(volume)) {
        Log::warning(std::string("Mixer: ") + what + " needs a finite volume; ignored");
        return false;
    }
    volume = std::clamp(volume, 0.0f, 1.0f);
    return true;
}

struct PanGains {
    float left;
    float right;
};

// Equal power, scaled so that the centre keeps exactly the level an unpanned
// sound always had: sqrt 2 times the cos and sin of a quarter turn spread over
// -1..1, written as cos -/+ sin of the pan's share of an eighth turn.
PanGains panGains(float pan) {
    const float angle = std::clamp(pan, -1.0f, 1.0f) * std::numbers::pi_v<float> / 4.0f;
    return {std::cos(angle) - std::sin(angle), std::cos(angle) + std::sin(angle)};
}

// Whether `v` has nothing more to play at its current position: past the end
// of its clip, or stopped and faded out.
bool voiceEnded(const auto& v, std::size_t length) {
    return static_cast<std::size_t>(v.position) >= length ||
           (v.stopping && v.gain.current() == 0.0f);
}

// Moves `glide` on by `frames` samples; a settled glide stays where it is.
void advanceGlide(GainGlide& glide, int frames) {
    for (int i = 0; i < frames && !glide.settled(); ++i) glide.next();
}

}  // namespace

Mixer::Mixer() : musicVolume_(1.0f), masterVolume_(1.0f) {}

Mixer::Voice* Mixer::findVoice(VoiceHandle voice) {
    if (!voice.valid()) return nullptr;
    for (Voice& v : voices_) {
        if (v.active && v.id == voice.id) return &v;
    }
    return nullptr;
}

Mixer::Voice& Mixer::freeOrOldestVoice() {
    Voice* oldest = &voices_[0];
    for (Voice& v : voices_) {
        if (!v.active) return v;
        if (v.id < oldest->id) oldest = &v;
    }
    return *oldest;
}

VoiceHandle Mixer::playOneShot(std::shared_ptr<const AudioClip> clip, float volume, float pitch,
                               VoiceGroup group, float pan) {
    if (!clip) {
        Log::warning("Mixer: playOneShot without a clip; ignored");
        return {};
    }
    if (!std::isfinite(pitch) || pitch <= 0.0f) {
        Log::warning("Mixer: pitch of \"" + clip->name() + "\" must be a positive number, got " +
                     std::to_string(pitch) + "; ignored");
        return {};
    }
    if (!acceptVolume(volume, "playOneShot") || !acceptVolume(group.volume, "playOneShot group"))
        return {};
    if (!std::isfinite(pan)) {
        Log::warning("Mixer: pan of \"" + clip->name() + "\" must be a finite number; ignored");
        return {};
    }
    const PanGains sides = panGains(pan);
    if (clip->frameCount() == 0) return {};

    // The clip this slot held last (if any) is released after the lock, here on
    // the game thread, never by the audio thread.
    std::shared_ptr<const AudioClip> released;
    std::lock_guard lock(mutex_);
    Voice& v = freeOrOldestVoice();
    released = std::move(v.clip);
    v.clip = std::move(clip);
    v.position = 0.0;
    v.step = pitch;
    v.volume = volume;
    v.groupVolume = group.volume;
    v.left = sides.left;
    v.right = sides.right;
    v.gain = GainGlide(volume * group.volume);
    v.id = nextVoiceId_++;
    v.group = group.id;
    v.active = true;
    v.stopping = false;
    return VoiceHandle{v.id};
}

bool Mixer::isPlaying(VoiceHandle voice) const {
    std::lock_guard lock(mutex_);
    return voice.valid() && std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) {
               return v.active && v.id == voice.id;
           });
}

void Mixer::setVoiceVolume(VoiceHandle voice, float volume) {
    if (!acceptVolume(volume, "setVoiceVolume")) return;
    std::lock_guard lock(mutex_);
    Voice* v = findVoice(voice);
    if (v == nullptr || v->stopping) return;
    v->volume = volume;
    v->gain.setTarget(v->volume * v->groupVolume);
}

void Mixer::setGroupVolume(std::uint32_t group, float volume) {
    if (!acceptVolume(volume, "setGroupVolume")) return;
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (!v.active || v.stopping || v.group != group) continue;
        v.groupVolume = volume;
        v.gain.setTarget(v.volume * v.groupVolume);
    }
}

void Mixer::stopGroup(std::uint32_t group) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (!v.active || v.group != group) continue;
        v.stopping = true;
        v.gain.setTarget(0.0f);
    }
}

int Mixer::activeVoiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

void Mixer::setMusic(std::shared_ptr<const AudioClip> clip, float volume) {
    if (!clip || clip->frameCount() == 0) {
        Log::warning(std::string("Mixer: setMusic needs a clip with samples to loop; ") +
                     (clip ? "\"" + clip->name() + "\" is empty" : "none given"));
        return;
    }
    if (!acceptVolume(volume, "setMusic")) return;
    std::shared_ptr<const AudioClip> released;
    std::lock_guard lock(mutex_);
    if (music_.active && music_.clip == clip) {
        musicVolume_.setTarget(volume);
        return;
    }
    // With no music sounding there is nothing to glide from.
    if (!music_.active && !outgoingMusic_.active) {
        musicVolume_ = GainGlide(volume);
    } else {
        musicVolume_.setTarget(volume);
    }
    if (music_.active) {
        released = std::move(outgoingMusic_.clip);
        outgoingMusic_ = std::move(music_);
        outgoingMusic_.fade.setTarget(0.0f);
    }
    music_ = MusicDeck{std::move(clip), 0, GainGlide(1.0f), true};
}

void Mixer::setMusicVolume(float volume) {
    if (!acceptVolume(volume, "setMusicVolume")) return;
    std::lock_guard lock(mutex_);
    musicVolume_.setTarget(volume);
}

float Mixer::musicVolume() const {
    std::lock_guard lock(mutex_);
    return musicVolume_.target();
}

void Mixer::setMusicCutoff(float hz) {
    std::lock_guard lock(mutex_);
    musicFilter_.setCutoff(hz);
}

float Mixer::musicCutoff() const {
    std::lock_guard lock(mutex_);
    return musicFilter_.cutoff();
}

void Mixer::stopMusic() {
    std::shared_ptr<const AudioClip> released;
    std::lock_guard lock(mutex_);
    if (!music_.active) return;
    released = std::move(outgoingMusic_.clip);
    outgoingMusic_ = std::move(music_);
    outgoingMusic_.fade.setTarget(0.0f);
    music_.active = false;
}

bool Mixer::isMusicPlaying() const {
    std::lock_guard lock(mutex_);
    return music_.active;
}

void Mixer::setMasterVolume(float volume) {
    if (!acceptVolume(volume, "setMasterVolume")) return;
    std::lock_guard lock(mutex_);
    masterVolume_.setTarget(volume);
}

float Mixer::masterVolume() const {
    std::lock_guard lock(mutex_);
    return masterVolume_.target();
}

void Mixer::renderVoice(Voice& v, int frames) {
    const std::vector<float>& samples = v.clip->samples();
    const std::size_t length = samples.size();
    for (int i = 0; i < frames; ++i) {
        if (voiceEnded(v, length)) {
            v.active = false;
            return;
        }
        const auto index = static_cast<std::size_t>(v.position);
        // Linear interpolation towards the next sample; past the end the clip
        // is silence, so the last sample eases out instead of holding.
        const float here = samples[index];
        const float after = index + 1 < length ? samples[index + 1] : 0.0f;
        const auto fraction = static_cast<float>(v.position - static_cast<double>(index));
        const float sample = (here + (after - here) * fraction) * v.gain.next();
        leftBus_[i] += sample * v.left;
        rightBus_[i] += sample * v.right;
        v.position += v.step;
    }
}

void Mixer::renderMusicDeck(MusicDeck& deck, int frames) {
    const std::vector<float>& samples = deck.clip->samples();
    const std::size_t length = samples.size();
    for (int i = 0; i < frames; ++i) {
        musicBus_[i] += samples[deck.position] * deck.fade.next();
        if (++deck.position == length) deck.position = 0;
    }
    if (deck.fade.settled() && deck.fade.current() == 0.0f) deck.active = false;
}

void Mixer::skipVoice(Voice& v, int frames) {
    const std::size_t length = v.clip->samples().size();
    int i = 0;
    // While the gain glides, sample by sample exactly as renderVoice moves it.
    for (; i < frames && !v.gain.settled(); ++i) {
        if (voiceEnded(v, length)) {
            v.active = false;
            return;
        }
        v.gain.next();
        v.position += v.step;
    }
    if (i == frames) return;
    // A settled gain stays where it is, so only the position still moves.
    if (v.stopping && v.gain.current() == 0.0f) {
        v.active = false;
        return;
    }
    const int left = frames - i;
    if (v.step == 1.0) {
        // Whole steps from 0 keep the position a whole number, so adding them
        // all at once gives the same double as adding them one by one.
        const double toEnd = static_cast<double>(length) - v.position;
        if (toEnd < static_cast<double>(left)) {
            // It plays up to its end (if not there yet) and stops there.
            if (toEnd > 0.0) v.position = static_cast<double>(length);
            v.active = false;
        } else {
            v.position += static_cast<double>(left);
        }
        return;
    }
    for (; i < frames; ++i) {
        if (voiceEnded(v, length)) {
            v.active = false;
            return;
        }
        v.position += v.step;
    }
}

void Mixer::skipMusicDeck(MusicDeck& deck, int frames) {
    deck.position = (deck.position + static_cast<std::size_t>(frames)) % deck.clip->frameCount();
    advanceGlide(deck.fade, frames);
    if (deck.fade.settled() && deck.fade.current() == 0.0f) deck.active = false;
}

bool Mixer::blockSounds(int frames, bool voicesOn) {
    const bool musicOn = music_.active || outgoingMusic_.active;
    if (musicOn) {
        filterTailFrames_ = kSampleRate / 10;
    } else {
        filterTailFrames_ = std::max(0, filterTailFrames_ - frames);
    }
    return musicOn || voicesOn || filterTailFrames_ != 0 || !masterVolume_.settled() ||
           !musicVolume_.settled();
}

void Mixer::skipBlock(int frames, PlayingVoices& playing) {
    if (!blockSounds(frames, playing.count > 0)) return;
    if (music_.active) skipMusicDeck(music_, frames);
    if (outgoingMusic_.active) skipMusicDeck(outgoingMusic_, frames);
    musicFilter_.skip(static_cast<std::size_t>(frames));
    advanceGlide(musicVolume_, frames);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < playing.count; ++i) {
        Voice& v = *playing.voices[i];
        skipVoice(v, frames);
        if (v.active) playing.voices[kept++] = &v;
    }
    playing.count = kept;
    advanceGlide(masterVolume_, frames);
}

void Mixer::renderBlock(float* out, int frames) {
    const bool voicesOn =
        std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; });
    if (!blockSounds(frames, voicesOn)) {
        std::fill_n(out, static_cast<std::size_t>(frames) * kOutputChannels, 0.0f);
        return;
    }
    std::fill_n(musicBus_.begin(), frames, 0.0f);
    if (music_.active) renderMusicDeck(music_, frames);
    if (outgoingMusic_.active) renderMusicDeck(outgoingMusic_, frames);
    // The filter runs even when no music plays so that its tail rings out.
    musicFilter_.process(musicBus_.data(), static_cast<std::size_t>(frames));
    // The music is centred: the same in both channels.
    for (int i = 0; i < frames; ++i) {
        const float music = musicBus_[i] * musicVolume_.next();
        leftBus_[i] = music;
        rightBus_[i] = music;
    }
    for (Voice& v : voices_) {
        if (v.active) renderVoice(v, frames);
    }
    for (int i = 0; i < frames; ++i) {
        const float master = masterVolume_.next();
        out[2 * i] = softLimit(leftBus_[i] * master);
        out[2 * i + 1] = softLimit(rightBus_[i] * master);
    }
}

void Mixer::mix(float* interleavedStereo, int frames) {
    if (interleavedStereo == nullptr || frames <= 0) return;
    std::lock_guard lock(mutex_);
    while (frames > 0) {
        const int block = std::min(frames, kBlockFrames);
        renderBlock(interleavedStereo, block);
        interleavedStereo += static_cast<std::ptrdiff_t>(block) * kOutputChannels;
        frames -= block;
    }
}

void Mixer::skip(int frames) {
    std::lock_guard lock(mutex_);
    PlayingVoices playing;
    // Without a branch: which voices sound is a coin toss for the predictor.
    for (Voice& v : voices_) {
        playing.voices[playing.count] = &v;
        playing.count += v.active ? 1 : 0;
    }
    // The same blocks as mix(), so music ends and filter tails run out on
    // the same frames.
    while (frames > 0) {
        const int block = std::min(frames, kBlockFrames);
        skipBlock(block, playing);
        frames -= block;
    }
}

}  // namespace platform
