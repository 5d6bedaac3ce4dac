/*
 * Turns elapsed time into whole frames and pulls them from the mixer in chunks, copying them into
 * a ring when one is kept. With no ring the mixer is only skipped forward, so its timing still
 * advances.
 */
#include "platform/audio/HeadlessAudioCapture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace platform {

HeadlessAudioCapture::HeadlessAudioCapture(Mixer& mixer, double keepSeconds) : mixer_(mixer) {
    keep(keepSeconds);
}

void HeadlessAudioCapture::keep(double keepSeconds) {
    // The carried fraction and the rendered total are left alone, so changing what is kept does
    // not disturb the timing.
    capacityFrames_ = writeFrame_ = keptFrames_ = 0;
    ring_.clear();
    ring_.shrink_to_fit();
    chunk_.clear();
    chunk_.shrink_to_fit();
    if (!std::isfinite(keepSeconds) || keepSeconds < 0.0 || keepSeconds > kMaxKeepSeconds) {
        Log::warning("HeadlessAudioCapture: cannot keep " + std::to_string(keepSeconds) +
                     " s of sound; keeping none");
        return;
    }
    capacityFrames_ = static_cast<std::size_t>(std::llround(keepSeconds * kSampleRate));
    // Less than half a frame rounds to zero and keeps nothing.
    if (capacityFrames_ == 0) return;
    ring_.assign(capacityFrames_ * kOutputChannels, 0.0f);
    chunk_.assign(static_cast<std::size_t>(kChunkFrames) * kOutputChannels, 0.0f);
}

void HeadlessAudioCapture::advance(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0) {
        Log::warning("HeadlessAudioCapture: cannot advance by " + std::to_string(seconds) + " s");
        return;
    }
    const double exact = carriedFrames_ + seconds * kSampleRate;
    const double whole = std::floor(exact);
    // A step of 1/144 s is 333 and a third frames: 333 are rendered and the third waits for the
    // next call.
    carriedFrames_ = exact - whole;
    auto remaining = static_cast<std::uint64_t>(whole);
    while (remaining > 0) {
        const int frames = static_cast<int>(std::min<std::uint64_t>(remaining, kChunkFrames));
        if (capacityFrames_ == 0) {
            mixer_.skip(frames);
        } else {
            mixer_.mix(chunk_.data(), frames);
        }
        // Copied in at most two runs, split where the ring wraps.
        std::size_t copied = 0;
        // With a 1500-frame ring and the write position at 1024, a 1024-frame chunk copies 476
        // frames to the end, then 548 from the start.
        while (capacityFrames_ > 0 && copied < static_cast<std::size_t>(frames)) {
            const std::size_t run =
                std::min(static_cast<std::size_t>(frames) - copied, capacityFrames_ - writeFrame_);
            std::copy_n(chunk_.begin() + static_cast<std::ptrdiff_t>(copied * kOutputChannels),
                        run * kOutputChannels,
                        ring_.begin() + static_cast<std::ptrdiff_t>(writeFrame_ * kOutputChannels));
            writeFrame_ = (writeFrame_ + run) % capacityFrames_;
            copied += run;
        }
        // Grows until the ring is full, then stays at capacity while new frames replace the
        // oldest.
        keptFrames_ = std::min(capacityFrames_, keptFrames_ + static_cast<std::size_t>(frames));
        renderedFrames_ += static_cast<std::uint64_t>(frames);
        remaining -= static_cast<std::uint64_t>(frames);
    }
}

std::vector<float> HeadlessAudioCapture::keptSamples() const {
    std::vector<float> out;
    // This also covers a ring of zero capacity, which the modulo below could not divide by.
    if (keptFrames_ == 0) return out;
    out.reserve(keptFrames_ * kOutputChannels);
    // Capacity is added before subtracting so the unsigned value cannot drop below zero. In a full
    // ring of 10 with the write position at 3, the oldest frame is 3.
    const std::size_t oldest = (writeFrame_ + capacityFrames_ - keptFrames_) % capacityFrames_;
    for (std::size_t i = 0; i < keptFrames_; ++i) {
        const std::size_t frame = (oldest + i) % capacityFrames_;
        out.insert(out.end(), ring_.begin() + static_cast<std::ptrdiff_t>(frame * kOutputChannels),
                   ring_.begin() + static_cast<std::ptrdiff_t>((frame + 1) * kOutputChannels));
    }
    return out;
}

}  // namespace platform
