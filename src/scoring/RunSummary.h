// The numbers the game-over screen sums the run with, beside its score and
// highscore captions: the kills, the longest chain and the coins the run
// pays (every payout of the run, not the wallet). Shown afresh every frame,
// so a doubling reward's second payout shows at once.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/Text.h"
#include "scoring/RunTally.h"
#include "scoring/coinspawn.h"

namespace scoring {

class RunSummary : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(RunSummary)

    platform::Ref<RunTally> tally;
    platform::Ref<coinspawn> payout;
    platform::Ref<platform::Text> killstext;
    platform::Ref<platform::Text> bestcombotext;
    platform::Ref<platform::Text> coinstext;

    // After the frame's game-over step has launched its payout. A missing
    // source shows 0.
    void lateUpdate() override;
};

}  // namespace scoring
