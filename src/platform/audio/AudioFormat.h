// The one sample format every clip, filter and mix in the game uses, so nothing
// ever has to convert rates between them.
#pragma once

namespace platform {

// Frames per second of every clip and of the mixer's output.
constexpr int kSampleRate = 48000;
// The mixer writes interleaved stereo: left, right, left, right ...
constexpr int kOutputChannels = 2;

}  // namespace platform
