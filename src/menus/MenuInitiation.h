// Runs every time the menu starts: back to normal speed whatever the last
// scene left, and on a fresh save the first-run settings, written once.
#pragma once

#include "platform/core/Behaviour.h"

namespace menus {

class MenuInitiation : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(MenuInitiation)

    // A development switch: clears the whole save on every start of the menu.
    bool reset = false;

    void start() override;
    void describe(platform::Description& out) const override;
};

}  // namespace menus
