// What a run has done so far, for its game-over summary: the enemy planes
// it shot down for points and its longest combo chain. It lives on the
// player's plane and reads the chain from the run's combo ("Arcade" only).
#pragma once

#include "platform/core/Behaviour.h"
#include "scoring/Combo.h"

namespace scoring {

class RunTally : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(RunTally)

    // The run's combo; empty in a scene without one (chains then stay 0).
    platform::Ref<Combo> combo;
    // Kills that added points (a kill while the run is over adds none).
    int kills = 0;
    // The most kills one chain held.
    int bestcombo = 0;

    // A kill worth `points`, counted after its combo step; nothing for points <= 0.
    void credited(int points);

    void describe(platform::Description& out) const override;
};

}  // namespace scoring
