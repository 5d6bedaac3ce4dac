// What every run does in the input phase after its front end has filled the
// frame's input: the wheel, then the pointers reach the canvas, then the keys
// reach the open menu, and the overlay key is read.
#pragma once

#include "platform/ui/FocusNavigator.h"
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
    platform::FocusNavigator navigator_;
};

}  // namespace app
