// The ice dragon's breath: a growing sphere that freezes what it touches
// (the enemies freeze themselves on contact).
#pragma once

#include "enemies/PlayerAbility.h"
#include "player/GrowingSphere.h"

namespace player {

class iceSphere : public GrowingSphere, public enemies::PlayerAbility {
  public:
    SKYLULL_COMPONENT(iceSphere)

    enemies::AbilityEffect effectOnEnemies() const override {
        return enemies::AbilityEffect::Freeze;
    }
};

}  // namespace player
