// The katana's spinning blades (or the death katana's scythes): they ride on
// the plane and turn twice a second; enemies die of them.
#pragma once

#include "enemies/PlayerAbility.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace player {

class katanaSwords : public platform::Behaviour, public enemies::PlayerAbility {
  public:
    SKYLULL_COMPONENT(katanaSwords)

    platform::Ref<platform::GameObject> player;

    void start() override;
    void update() override;
    enemies::AbilityEffect effectOnEnemies() const override { return enemies::AbilityEffect::Slay; }
};

}  // namespace player
