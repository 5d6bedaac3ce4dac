// The developer's overlay (F3): frames per second, frame time, and how many
// objects and physics bodies the scene holds, in a corner of the screen.
#pragma once

#include <array>
#include <cstddef>

namespace platform {
class Engine;
class FrameTarget;
}  // namespace platform

namespace app {

class DebugOverlay {
  public:
    static constexpr const char* kToggleKey = "F3";

    // Records one frame's real length (whether shown or not, so the figures
    // are ready the moment it is switched on).
    void recordFrame(double realSeconds);
    void toggle() { shown_ = !shown_; }
    bool shown() const { return shown_; }
    double averageFrameSeconds() const;
    // Over what `target` holds so far, while shown.
    void draw(platform::FrameTarget& target, platform::Engine& engine) const;

  private:
    static constexpr std::size_t kWindow = 60;
    std::array<double, kWindow> frames_{};
    std::size_t count_ = 0;
    std::size_t next_ = 0;
    bool shown_ = false;
};

}  // namespace app
