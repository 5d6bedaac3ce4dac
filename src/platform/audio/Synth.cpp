#include "platform/audio/Synth.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/Log.h"

namespace platform::synth {

namespace {

bool validSeconds(double seconds, const char* what) {
    if (std::isfinite(seconds) && seconds >= 0.0 && seconds <= kMaxSeconds) return true;
    Log::warning(std::string("Synth: ") + what + " needs a duration in 0.." +
                 std::to_string(static_cast<int>(kMaxSeconds)) + " s, got " +
                 std::to_string(seconds));
    return false;
}

bool validFrequency(double hz, const char* what) {
    if (std::isfinite(hz) && hz > 0.0 && hz < kSampleRate / 2.0) return true;
    Log::warning(std::string("Synth: ") + what + " needs a frequency between 0 and " +
                 std::to_string(kSampleRate / 2) + " Hz, got " + std::to_string(hz));
    return false;
}

bool validAmplitude(float amplitude, const char* what) {
    if (std::isfinite(amplitude)) return true;
    Log::warning(std::string("Synth: ") + what + " needs a finite amplitude");
    return false;
}

std::size_t framesFor(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

// Smooths the step of a naive waveform over the one sample on each side of it,
// which removes most of the aliasing a hard jump would cause.
double polyBlep(double phase, double increment) {
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - increment) {
        const double t = (phase - 1.0) / increment;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// The fractional part of `phase`. Phases only ever step forward by less than
// a cycle from within one, so the first two answers cover nearly every call
// without the cost of floor().
double wrap(double phase) {
    if (phase >= 0.0 && phase < 1.0) return phase;
    if (phase >= 1.0 && phase < 2.0) return phase - 1.0;
    return phase - std::floor(phase);
}

// One sample of `wave` at `phase` (in cycles, 0..1) advancing by `increment`
// cycles per sample. Every shape starts at zero and rises.
double waveSample(Waveform wave, double phase, double increment) {
    switch (wave) {
        case Waveform::Sine:
            return std::sin(2.0 * std::numbers::pi * phase);
        case Waveform::Square: {
            const double naive = phase < 0.5 ? 1.0 : -1.0;
            return naive + polyBlep(phase, increment) - polyBlep(wrap(phase + 0.5), increment);
        }
        case Waveform::Saw: {
            const double shifted = wrap(phase + 0.5);
            return 2.0 * shifted - 1.0 - polyBlep(shifted, increment);
        }
        case Waveform::Triangle:
            return 1.0 - 4.0 * std::abs(wrap(phase + 0.25) - 0.5);
    }
    return 0.0;
}

// Fills `out` with `wave` from phase zero, advancing by `incrementAt(i)`
// cycles at sample i.
template <typename Increment>
void fill(Samples& out, Waveform wave, float amplitude, Increment incrementAt) {
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double increment = incrementAt(i);
        out[i] = static_cast<float>(amplitude * waveSample(wave, phase, increment));
        phase = wrap(phase + increment);
    }
}

}  // namespace

Samples sweep(Waveform wave, double startHz, double endHz, double seconds, float amplitude) {
    if (!validFrequency(startHz, "sweep start") || !validFrequency(endHz, "sweep end") ||
        !validSeconds(seconds, "sweep") || !validAmplitude(amplitude, "sweep")) {
        return {};
    }
    Samples out(framesFor(seconds));
    const double octaves = std::log2(endHz / startHz);
    if (octaves == 0.0) {
        // A steady pitch steps the phase by the same amount every sample.
        fill(out, wave, amplitude,
             [increment = startHz / kSampleRate](std::size_t) { return increment; });
        return out;
    }
    const double frames = static_cast<double>(out.size());
    fill(out, wave, amplitude, [&](std::size_t i) {
        const double progress = frames > 1.0 ? static_cast<double>(i) / (frames - 1.0) : 0.0;
        return startHz * std::exp2(octaves * progress) / kSampleRate;
    });
    return out;
}

Samples tone(Waveform wave, double frequencyHz, double seconds, float amplitude) {
    return sweep(wave, frequencyHz, frequencyHz, seconds, amplitude);
}

Samples noise(double seconds, float amplitude, std::uint32_t seed) {
    if (!validSeconds(seconds, "noise") || !validAmplitude(amplitude, "noise")) return {};
    Samples out(framesFor(seconds));
    // xorshift32 never leaves zero, so zero is mapped to another fixed seed.
    std::uint32_t state = seed != 0 ? seed : 0x9E3779B9u;
    for (float& sample : out) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const double unit = static_cast<double>(state) / 4294967296.0;
        sample = static_cast<float>(amplitude * (2.0 * unit - 1.0));
    }
    return out;
}

void applyAdsr(Samples& samples, const Adsr& envelope) {
    const bool valid =
        std::isfinite(envelope.attack) && envelope.attack >= 0.0 && std::isfinite(envelope.decay) &&
        envelope.decay >= 0.0 && std::isfinite(envelope.release) && envelope.release >= 0.0 &&
        std::isfinite(envelope.sustain) && envelope.sustain >= 0.0f && envelope.sustain <= 1.0f;
    if (!valid) {
        Log::warning("Synth: ADSR needs non-negative times and a sustain level in 0..1");
        return;
    }
    // A buffer too short for all three timed phases gets them shrunk in
    // proportion, so a short hit keeps the envelope's shape instead of
    // vanishing into its release.
    const double length = static_cast<double>(samples.size()) / kSampleRate;
    const double phases = envelope.attack + envelope.decay + envelope.release;
    const double fit = phases > length && phases > 0.0 ? length / phases : 1.0;
    const double attack = envelope.attack * fit;
    const double decay = envelope.decay * fit;
    const double release = envelope.release * fit;
    const double releaseStart = length - release;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double level = envelope.sustain;
        if (t < attack) {
            level = t / attack;
        } else if (t < attack + decay) {
            level = 1.0 - (1.0 - envelope.sustain) * ((t - attack) / decay);
        }
        if (t >= releaseStart) level *= (length - t) / release;
        samples[i] = static_cast<float>(samples[i] * level);
    }
}

void applyDecay(Samples& samples, double timeConstantSeconds) {
    if (!std::isfinite(timeConstantSeconds) || timeConstantSeconds <= 0.0) {
        Log::warning("Synth: decay needs a positive time constant");
        return;
    }
    const double perSample = std::exp(-1.0 / (timeConstantSeconds * kSampleRate));
    double level = 1.0;
    for (float& sample : samples) {
        sample = static_cast<float>(sample * level);
        level *= perSample;
    }
}

void mixInto(Samples& target, const Samples& part, double atSeconds, float gain) {
    if (!validSeconds(atSeconds, "mixInto offset") || !validAmplitude(gain, "mixInto")) return;
    const std::size_t offset = framesFor(atSeconds);
    if (offset + part.size() > framesFor(kMaxSeconds)) {
        Log::warning("Synth: mixInto would grow a buffer past the longest allowed length");
        return;
    }
    if (target.size() < offset + part.size()) target.resize(offset + part.size(), 0.0f);
    for (std::size_t i = 0; i < part.size(); ++i) target[offset + i] += part[i] * gain;
}

void append(Samples& target, const Samples& part) {
    if (target.size() + part.size() > framesFor(kMaxSeconds)) {
        Log::warning("Synth: append would grow a buffer past the longest allowed length");
        return;
    }
    target.insert(target.end(), part.begin(), part.end());
}

}  // namespace platform::synth
