// What every run does in the input phase after its front end has filled the
// frame's input: the wheel, then the pointers reach the canvas, and the
// overlay key is read.
#pragma once

#include "platform/ui/PointerRouter.h"

namespace platform {
class Engine;
}

namespace app {

class DebugOverlay;

class InputRouting {
  public:
    void route(platform::Engine& engine, DebugOverlay& overlay);

  private:
    platform::PointerRouter router_;
};

}  // namespace app
