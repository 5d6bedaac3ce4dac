// The combo of the "Arcade" scene: the chain of quick kills and its shrinking
// time window. For now only the state that a missile or an enemy plane
// resets when it hits the player.
#pragma once

#include "platform/core/Behaviour.h"

namespace scoring {

class Combo : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(Combo)

    // Kills in the current chain.
    int combocount = 0;
    // Seconds left before the chain breaks; 0 when no chain runs.
    float combotimer = 0.0f;
    // The current window length.
    float combotimelimit = 0.0f;
    // The window length for the first kill of a chain.
    float combotimelimitdefault = 0.0f;

    void describe(platform::Description& out) const override;
};

}  // namespace scoring
