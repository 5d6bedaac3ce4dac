// The marker of one missile: while the missile is off the player's screen
// the marker sits on the screen edge, inset by `indicatorbuffer`, at the
// point nearest to the missile; on screen it hides. It also decides whether
// its missile counts as on screen and writes that into `onscreen` every frame.
#pragma once

#include "enemies/EdgeIndicator.h"
#include "platform/core/Partner.h"

namespace enemies {

class Missilephysics;

class MissileIndicator : public EdgeIndicator {
  public:
    SKYLULL_COMPONENT(MissileIndicator)

    void start() override;
    void update() override;

  private:
    Missilephysics* missile();

    platform::Partner<Missilephysics> missile_;
};

}  // namespace enemies
