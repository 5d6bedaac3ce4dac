#include "platform/window/FramePacer.h"

#include <thread>

namespace platform {

namespace {

constexpr int kUnknownRefreshRate = 60;

}  // namespace

void FramePacer::setRefreshRate(int hertz) {
    const int rate = hertz > 0 ? hertz : kUnknownRefreshRate;
    interval_ = std::chrono::nanoseconds(1'000'000'000 / rate);
}

FramePacer::Clock::duration FramePacer::waitBeforePresent(Clock::time_point now) {
    if (!started_ || now > due_ + interval_) {
        started_ = true;
        due_ = now + interval_;
        return Clock::duration::zero();
    }
    const Clock::duration wait = now < due_ ? due_ - now : Clock::duration::zero();
    due_ += interval_;
    return wait;
}

void FramePacer::pace() {
    const Clock::duration wait = waitBeforePresent(Clock::now());
    if (wait > Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

}  // namespace platform
