// The glowing tip the plane wears through the spike dash. Enemies recognise
// it by its object's name ("Spiketip(Clone)") and die of it; it only notes
// the hit.
#pragma once

#include "platform/core/Behaviour.h"

namespace player {

class SpikeTip : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(SpikeTip)

    void onTriggerEnter(const platform::Contact& contact) override;
};

}  // namespace player
