// The katana's spinning blades (or the death katana's scythes): they ride on
// the plane and turn twice a second; enemies die of them.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace player {

class katanaSwords : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(katanaSwords)

    platform::Ref<platform::GameObject> player;

    void start() override;
    void update() override;
};

}  // namespace player
