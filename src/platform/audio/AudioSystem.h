// The engine's sound: one mixer, played either by the sound card (windowed
// runs) or by a capture that renders each frame's samples into memory
// (headless runs and tests), so both hear exactly the same mix. Without a
// card the mix is only worked out once somebody listens to the capture.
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
    // capture keeps time, so voices end and music loops as they would).
    bool openDevice();
    bool deviceOpen() const { return device_.isOpen(); }
    // Called once per frame with the frame's real length.
    void advance(double realSeconds);
    // Makes the capture keep the last kCaptureSeconds of what plays from now
    // on, for tests and tools that measure what a player would hear.
    void listen() { capture_.keep(kCaptureSeconds); }
    const HeadlessAudioCapture& capture() const { return capture_; }

  private:
    Mixer mixer_;
    AudioDevice device_;
    HeadlessAudioCapture capture_;
};

}  // namespace platform
