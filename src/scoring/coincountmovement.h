// Keeps its object on the player's plane, all three coordinates, every frame.
#pragma once

#include "platform/core/Behaviour.h"

namespace scoring {

class coincountmovement : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(coincountmovement)

    platform::Ref<platform::GameObject> player;

    void update() override;
};

}  // namespace scoring
