// Keeps presents to the display's rhythm where nothing else does: a renderer
// that draws into the window's pixels, or a driver that refused vertical sync,
// would otherwise present as fast as frames come, hundreds a second, with a
// processor kept busy for frames nobody sees.
#pragma once

#include <chrono>

namespace platform {

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    // The display's refresh rate in frames a second; 0 or less (unknown)
    // counts as 60.
    void setRefreshRate(int hertz);
    Clock::duration interval() const { return interval_; }

    // How long to wait at `now` before the next present so that presents
    // come one interval apart. The first present waits for nothing; a
    // present more than an interval late waits for nothing and starts the
    // rhythm again from itself, so one slow frame is not followed by a burst
    // of fast ones.
    Clock::duration waitBeforePresent(Clock::time_point now);
    // Waits as waitBeforePresent() says.
    void pace();

  private:
    Clock::duration interval_ = std::chrono::nanoseconds(1'000'000'000 / 60);
    Clock::time_point due_{};
    bool started_ = false;
};

}  // namespace platform
