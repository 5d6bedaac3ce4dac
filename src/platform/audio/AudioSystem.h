// The engine's sound: one mixer, played either by the sound card (windowed
// runs) or by a capture that renders each frame's samples into memory
// (headless runs and tests), so both hear exactly the same mix. Without a
// card the mix is only worked out once somebody listens to the capture.
// Effects made in the world are panned by where they are on screen, so the
// system also knows, when asked, where the screen is looking.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/HeadlessAudioCapture.h"
#include "platform/audio/Mixer.h"

namespace platform {

// Where the player hears from: the world x of the middle of the screen and
// the world units from there to its left and right edges.
struct Listener {
    float x = 0.0f;
    float halfWidth = 0.0f;
};

class AudioSystem {
  public:
    // Seconds of sound the headless capture keeps for inspection.
    static constexpr double kCaptureSeconds = 8.0;
    // The pan of a sound at a side edge of the screen (or beyond it): well to
    // that side, yet never quite gone from the other ear.
    static constexpr float kWidestPan = 0.8f;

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

    // Who says where the screen is looking (the engine, from the scene's
    // camera); asked only when a panned sound starts. Nothing there, or no
    // source, leaves every sound centred.
    void setListenerSource(std::function<std::optional<Listener>()> source) {
        listenerSource_ = std::move(source);
    }
    // The pan (-kWidestPan left .. kWidestPan right) of a sound made at world
    // x: its offset from the middle of the screen in half screen widths. A
    // non-finite x passes through as NaN, for the mixer to refuse.
    float panAt(float x) const;

  private:
    Mixer mixer_;
    AudioDevice device_;
    HeadlessAudioCapture capture_;
    std::function<std::optional<Listener>()> listenerSource_;
};

}  // namespace platform
