// The sound card: plays a Mixer through SDL's audio callback. Having no sound is
// never an error for the game: when no real device can be opened (no hardware,
// the dummy driver, a server without sound) open() logs one line and the game
// carries on silently. Headless runs never open one; see HeadlessAudioCapture.
#pragma once

#include <cstdint>

#include "platform/audio/Mixer.h"

namespace platform {

class AudioDevice {
  public:
    // The mixer must outlive this device; the device closes itself first.
    explicit AudioDevice(Mixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the default output (float stereo at kSampleRate) and starts
    // playback. True when sound is now playing; calling it again while open
    // changes nothing.
    bool open();
    // Stops playback; after it returns the mixer is no longer called.
    void close();
    bool isOpen() const { return device_ != 0; }

  private:
    static void callback(void* mixer, std::uint8_t* stream, int bytes);

    Mixer& mixer_;
    std::uint32_t device_ = 0;
    bool ownsSubsystem_ = false;
};

}  // namespace platform
