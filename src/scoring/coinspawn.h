// The payout launcher of the game-over screen: launches one coin per coin
// paid, scattered around its own place on the canvas, each flying to the
// coin counter. It keeps no count of the coins in flight.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Template.h"

namespace scoring {

class coinspawn : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(coinspawn)

    // Each coin starts up to kScatter from the launcher on each axis.
    static constexpr float kScatter = 50.0f;

    // One coin: carries scoring::coin and a rigid body.
    platform::TemplateRef coinprefab;
    // The most recently launched coin.
    platform::Ref<platform::GameObject> coin;
    // The coin counter the coins fly to.
    platform::Ref<platform::GameObject> target;
    // The canvas every coin is placed on.
    platform::Ref<platform::GameObject> targetcanvas;
    // Coins launched since the scene began: all the run has paid, every
    // payout and doubling included.
    int launched = 0;

    // Launches `count` coins; nothing for count <= 0.
    void spawncoin(int count);

    void describe(platform::Description& out) const override;
};

}  // namespace scoring
