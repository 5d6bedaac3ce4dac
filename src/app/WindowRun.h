// A run in a real window: SDL events in, frames at the display's pace out.
#pragma once

#include "app/CommandLine.h"

namespace app {

// The process exit code.
int runWindowed(const Options& options);

}  // namespace app
