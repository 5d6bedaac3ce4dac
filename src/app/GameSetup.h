// What both kinds of run do before the first frame: the log, the random seed,
// the resource folder, the preference file and the scenes.
#pragma once

#include "app/CommandLine.h"

namespace platform {
class Engine;
}

namespace app {

// False (with the reason logged) when the run cannot start.
bool setUpGame(platform::Engine& engine, const Options& options);

}  // namespace app
