#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace platform {

namespace {
// About 10 ms per callback: short enough for snappy effects, long enough not to
// starve on a busy machine.
constexpr Uint16 kCallbackFrames = 512;
}  // namespace

AudioDevice::AudioDevice(Mixer& mixer) : mixer_(mixer) {}

AudioDevice::~AudioDevice() {
    close();
}

void AudioDevice::callback(void* mixer, std::uint8_t* stream, int bytes) {
    const int frames = bytes / static_cast<int>(sizeof(float) * kOutputChannels);
    static_cast<Mixer*>(mixer)->mix(reinterpret_cast<float*>(stream), frames);
}

bool AudioDevice::open() {
    if (isOpen()) return true;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::info(std::string("Audio: no sound system (") + SDL_GetError() +
                      "); playing silently");
            return false;
        }
        ownsSubsystem_ = true;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    // The dummy driver accepts a device and throws the sound away; treat it as
    // what it is, no sound.
    if (driver != nullptr && std::string_view(driver) == "dummy") {
        Log::info("Audio: only the dummy sound driver is available; playing silently");
        close();
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kOutputChannels;
    wanted.samples = kCallbackFrames;
    wanted.callback = &AudioDevice::callback;
    wanted.userdata = &mixer_;
    SDL_AudioSpec obtained{};
    // No allowed changes: SDL converts to the device's own format behind the
    // callback, so the mixer always renders exactly this format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        Log::warning(std::string("Audio: could not open a sound device (") + SDL_GetError() +
                     "); playing silently");
        close();
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    Log::info(std::string("Audio: playing through \"") + (driver ? driver : "?") + "\"");
    return true;
}

void AudioDevice::close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (ownsSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
    }
}

}  // namespace platform
