// Small building blocks for sounds made in code: plain waveforms, noise, sweeps,
// envelopes, and placing pieces after or on top of each other. Everything works
// on mono sample buffers at kSampleRate; AudioClip::create turns a result into a
// playable clip. Invalid arguments log a warning and leave buffers unchanged (or
// give an empty buffer), so a typo in a sound design never takes the game down.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioFormat.h"

namespace platform {

using Samples = std::vector<float>;

enum class Waveform { Sine, Square, Saw, Triangle };

namespace synth {

// Longest buffer the helpers will make; far beyond any sound or loop the game
// needs, and small enough that a mistyped duration cannot exhaust memory.
constexpr double kMaxSeconds = 600.0;

// `seconds` of a steady tone starting at phase zero. Square and saw are
// band-limited at their jumps so high notes do not alias into hiss.
// Frequency must lie in (0, kSampleRate / 2).
Samples tone(Waveform wave, double frequencyHz, double seconds, float amplitude = 1.0f);

// Like tone(), gliding from `startHz` to `endHz` at a constant rate in octaves per
// second, which is how a rising or falling pitch sounds even.
Samples sweep(Waveform wave, double startHz, double endHz, double seconds, float amplitude = 1.0f);

// Uniform white noise in [-amplitude, amplitude]; the same seed always gives the
// same buffer, so start-up sounds are reproducible.
Samples noise(double seconds, float amplitude = 1.0f, std::uint32_t seed = 1);

// Attack, decay and release in seconds; sustain is the level (0..1) held between
// decay and release. The release ends with the buffer and fades whatever level
// the envelope has then; a buffer shorter than the three phases together gets
// them shortened in proportion.
struct Adsr {
    double attack = 0.01;
    double decay = 0.1;
    float sustain = 0.7f;
    double release = 0.1;
};
void applyAdsr(Samples& samples, const Adsr& envelope);

// Multiplies by exp(-t / timeConstant): the natural fade of a struck or
// exploding sound.
void applyDecay(Samples& samples, double timeConstantSeconds);

// Adds `part` × `gain` into `target` starting `atSeconds` in, growing `target`
// as needed. This is how notes are laid into a tune and layers into an effect.
void mixInto(Samples& target, const Samples& part, double atSeconds = 0.0, float gain = 1.0f);

// Puts `part` right after the end of `target`.
void append(Samples& target, const Samples& part);

}  // namespace synth
}  // namespace platform
