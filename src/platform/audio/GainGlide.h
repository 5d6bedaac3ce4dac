// A level that moves to its target at a bounded rate, one sample at a time, so
// volume changes, fades and stops never click. A full-scale change takes 5 ms.
#pragma once

#include <cmath>

#include "platform/audio/AudioFormat.h"

namespace platform {

class GainGlide {
  public:
    static constexpr float kStepPerSample = 1.0f / (0.005f * kSampleRate);

    explicit GainGlide(float level = 1.0f) : current_(level), target_(level) {}

    void setTarget(float level) { target_ = level; }
    float target() const { return target_; }
    float current() const { return current_; }
    bool settled() const { return current_ == target_; }

    // The level for the next sample.
    float next() {
        const float gap = target_ - current_;
        current_ = std::abs(gap) <= kStepPerSample ? target_
                                                   : current_ + std::copysign(kStepPerSample, gap);
        return current_;
    }

  private:
    float current_;
    float target_;
};

}  // namespace platform
