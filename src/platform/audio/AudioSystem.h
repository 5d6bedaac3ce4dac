// The engine's sound: one mixer, played either by the sound card (windowed
// runs) or by a capture that renders each frame's samples into memory
// (headless runs and tests), so both hear exactly the same mix.
#pragma once

#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/HeadlessAudioCapture.h"
#include "platform/audio/Mixer.h"

namespace platform {

class AudioSystem {
  public:
    // Seconds of sound the headless capture keeps for inspection.
    static constexpr double kCaptureSeconds = 8.0;

    AudioSystem();
    ~AudioSystem();

    Mixer& mixer() { return mixer_; }
    // Tries the sound card; without one the game plays silently (and the
    // capture keeps mixing, so timing stays the same).
    bool openDevice();
    bool deviceOpen() const { return device_.isOpen(); }
    // Called once per frame with the frame's real length.
    void advance(double realSeconds);
    const HeadlessAudioCapture& capture() const { return capture_; }

  private:
    Mixer mixer_;
    AudioDevice device_;
    HeadlessAudioCapture capture_;
};

}  // namespace platform
