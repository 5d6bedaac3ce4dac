// Stands in for the sound card in headless runs and tests: the game advances it
// by each frame's time, it renders exactly the samples a device would have
// pulled from the mixer, and it keeps the most recent stretch so tests can
// measure what a player would have heard. While it keeps nothing, nobody
// listens, so the mixer is only moved on, never mixed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio/Mixer.h"

namespace platform {

class HeadlessAudioCapture {
  public:
    static constexpr double kMaxKeepSeconds = 600.0;

    // Keeps the last `keepSeconds` (see keep()); 0 keeps nothing.
    explicit HeadlessAudioCapture(Mixer& mixer, double keepSeconds = 0.0);

    // From now on keeps the last `keepSeconds`, starting empty; 0 stops
    // keeping. A value outside [0, kMaxKeepSeconds] logs a warning and keeps
    // nothing. Either way the mixer is still advanced.
    void keep(double keepSeconds);

    // Renders the frames `seconds` of real time would have played. Fractions of
    // a frame carry over, so 1/144 s frames add up to exactly kSampleRate per
    // second. A negative or non-finite time is refused with a warning.
    void advance(double seconds);

    // Kept interleaved stereo samples, oldest first.
    std::vector<float> keptSamples() const;
    std::size_t keptFrames() const { return keptFrames_; }
    // Every frame rendered so far, kept or not.
    std::uint64_t renderedFrames() const { return renderedFrames_; }

  private:
    static constexpr int kChunkFrames = 1024;

    Mixer& mixer_;
    std::vector<float> ring_;
    std::size_t capacityFrames_ = 0;
    std::size_t writeFrame_ = 0;
    std::size_t keptFrames_ = 0;
    std::uint64_t renderedFrames_ = 0;
    double carriedFrames_ = 0.0;
    std::vector<float> chunk_;
};

}  // namespace platform
