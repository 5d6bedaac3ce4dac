// A named piece of mono sound at kSampleRate. Clips are immutable once made and
// shared between every voice that plays them, so playing a clip never copies it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioFormat.h"

namespace platform {

class AudioClip {
  public:
    // Takes the samples over. A non-finite sample would poison every mix it
    // reaches, so such a buffer is refused with a warning and nullptr returned.
    // An empty buffer is a valid (silent, zero-length) clip.
    static std::shared_ptr<const AudioClip> create(std::string name, std::vector<float> samples);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    std::size_t frameCount() const { return samples_.size(); }
    double lengthSeconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }

  private:
    AudioClip(std::string name, std::vector<float> samples);

    std::string name_;
    std::vector<float> samples_;
};

}  // namespace platform
