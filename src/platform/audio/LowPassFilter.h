// The music's muffling filter: a second-order (12 dB per octave) Butterworth
// low-pass whose cutoff may change at any moment without clicking: the cutoff
// glides to a new value over a few milliseconds, and the filter's structure
// stays smooth while it moves.
#pragma once

#include <cstddef>

#include "platform/audio/AudioFormat.h"

namespace platform {

class LowPassFilter {
  public:
    static constexpr float kMinCutoffHz = 10.0f;
    static constexpr float kMaxCutoffHz = 0.45f * kSampleRate;
    // From here up the filter is inaudible, so it simply lets the sound through.
    static constexpr float kBypassCutoffHz = 20000.0f;
    // A cutoff above hearing: the filter is open.
    static constexpr float kOpenCutoffHz = 22000.0f;

    // Starts settled at `cutoffHz` (no glide from some other value).
    explicit LowPassFilter(float cutoffHz = kOpenCutoffHz);

    // The filter glides towards `hz` clamped to [kMinCutoffHz, kMaxCutoffHz].
    // A non-finite value is refused with a warning.
    void setCutoff(float hz);
    // The cutoff as last asked for, before clamping, so a caller stepping it in
    // small increments sees its own steps.
    float cutoff() const { return requestedHz_; }
    // The clamped cutoff the filter is gliding to (or sits at).
    float effectiveCutoff() const { return targetHz_; }

    // Filters `count` samples in place. Real-time safe: no allocation, no locks,
    // no logging.
    void process(float* samples, std::size_t count);
    // Lets `count` samples of time pass unheard: the cutoff glides on as
    // process() would move it, and the filter comes out at rest, as after
    // silence.
    void skip(std::size_t count);

  private:
    void glide();
    void updateCoefficients();
    // Puts the state where a steady input `level` would have left it, so
    // filtering resumes without a jump after a bypassed stretch.
    void settleOn(double level);

    float requestedHz_;
    float targetHz_;
    double targetLog2Hz_;
    double currentLog2Hz_;
    double coefficientsLog2Hz_ = 0.0;
    bool bypassed_ = true;
    double lastInput_ = 0.0;
    double a1_ = 1.0, a2_ = 0.0, a3_ = 0.0;
    double band_ = 0.0, low_ = 0.0;
};

}  // namespace platform
