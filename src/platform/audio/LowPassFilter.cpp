#include "platform/audio/LowPassFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/Log.h"

namespace platform {

namespace {
// The cutoff moves, and coefficients are recomputed, once per block this long.
constexpr std::size_t kGlideBlockFrames = 8;
// Time constant of the cutoff's glide: short enough to sound immediate, long
// enough that the coefficient changes stay inaudible.
constexpr double kGlideSeconds = 0.008;
// Below this distance (in octaves) the glide snaps onto its target.
constexpr double kGlideSnapOctaves = 0.001;
// 1 / Q for Q = 1/sqrt(2), the Butterworth response: flat pass band and no
// resonant bump at the cutoff.
constexpr double kDamping = 1.41421356237309505;
// State values this small are inaudible and would turn into slow denormals.
constexpr double kSilentState = 1e-18;

const double kGlideKeepPerBlock =
    std::exp(-static_cast<double>(kGlideBlockFrames) / (kGlideSeconds * kSampleRate));
const double kBypassLog2Hz = std::log2(static_cast<double>(LowPassFilter::kBypassCutoffHz));

float clampCutoff(float hz) {
    return std::clamp(hz, LowPassFilter::kMinCutoffHz, LowPassFilter::kMaxCutoffHz);
}
}  // namespace

LowPassFilter::LowPassFilter(float cutoffHz) {
    if (!std::isfinite(cutoffHz)) {
        Log::warning("LowPassFilter: cutoff must be finite; starting open");
        cutoffHz = kOpenCutoffHz;
    }
    requestedHz_ = cutoffHz;
    targetHz_ = clampCutoff(cutoffHz);
    targetLog2Hz_ = std::log2(static_cast<double>(targetHz_));
    currentLog2Hz_ = targetLog2Hz_;
}

void LowPassFilter::setCutoff(float hz) {
    if (!std::isfinite(hz)) {
        Log::warning("LowPassFilter: cutoff must be finite; kept at " +
                     std::to_string(requestedHz_) + " Hz");
        return;
    }
    requestedHz_ = hz;
    targetHz_ = clampCutoff(hz);
    targetLog2Hz_ = std::log2(static_cast<double>(targetHz_));
}

void LowPassFilter::glide() {
    currentLog2Hz_ = targetLog2Hz_ + (currentLog2Hz_ - targetLog2Hz_) * kGlideKeepPerBlock;
    if (std::abs(currentLog2Hz_ - targetLog2Hz_) < kGlideSnapOctaves) {
        currentLog2Hz_ = targetLog2Hz_;
    }
}

void LowPassFilter::updateCoefficients() {
    if (currentLog2Hz_ == coefficientsLog2Hz_) return;
    coefficientsLog2Hz_ = currentLog2Hz_;
    // Trapezoidal state-variable form: the same response as the textbook
    // bilinear biquad, but its two states are integrator levels rather than
    // mixed delay terms, so sweeping the cutoff while sound plays stays smooth.
    const double g = std::tan(std::numbers::pi * std::exp2(currentLog2Hz_) / kSampleRate);
    a1_ = 1.0 / (1.0 + g * (g + kDamping));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

void LowPassFilter::settleOn(double level) {
    // A steady level passes through unchanged with the band integrator at rest.
    band_ = 0.0;
    low_ = level;
}

void LowPassFilter::process(float* samples, std::size_t count) {
    while (count > 0) {
        // A settled filter takes the rest in one go; a gliding one moves a
        // short block at a time.
        const bool gliding = currentLog2Hz_ != targetLog2Hz_;
        const std::size_t frames = gliding ? std::min(count, kGlideBlockFrames) : count;
        if (gliding) glide();
        if (currentLog2Hz_ >= kBypassLog2Hz) {
            bypassed_ = true;
            lastInput_ = samples[frames - 1];
        } else {
            updateCoefficients();
            if (bypassed_) {
                settleOn(lastInput_);
                bypassed_ = false;
            }
            for (std::size_t i = 0; i < frames; ++i) {
                const double v3 = samples[i] - low_;
                const double v1 = a1_ * band_ + a2_ * v3;
                const double v2 = low_ + a2_ * band_ + a3_ * v3;
                band_ = 2.0 * v1 - band_;
                low_ = 2.0 * v2 - low_;
                samples[i] = static_cast<float>(v2);
            }
            if (std::abs(band_) < kSilentState && std::abs(low_) < kSilentState) band_ = low_ = 0.0;
        }
        samples += frames;
        count -= frames;
    }
}

void LowPassFilter::skip(std::size_t count) {
    while (count > 0 && currentLog2Hz_ != targetLog2Hz_) {
        glide();
        count -= std::min(count, kGlideBlockFrames);
    }
    bypassed_ = true;
    lastInput_ = 0.0;
}

}  // namespace platform
