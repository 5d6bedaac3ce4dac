/*
 * Builds clips through create(), which checks every sample before a clip exists; an empty buffer
 * passes, as there is nothing to fail.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform {

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {}

std::shared_ptr<const AudioClip> AudioClip::create(std::string name, std::vector<float> samples) {
    const bool finite =
        std::all_of(samples.begin(), samples.end(), [](float s) { return std::isfinite(s); });
    if (!finite) {
        Log::warning("AudioClip \"" + name + "\" refused: it holds non-finite samples");
        return nullptr;
    }
    // Uses new because the constructor is private, which std::make_shared could not call.
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(samples)));
}

}  // namespace platform
