// A run without window or audio device at fixed 1/60 s frames, driven by an
// optional script and ending with an optional state dump.
#pragma once

#include "app/CommandLine.h"

namespace app {

inline constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;

// The process exit code: 0 done, 1 the dump could not be written, 2 bad input.
int runHeadless(const Options& options);

}  // namespace app
