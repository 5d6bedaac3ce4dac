// The radar arrow of one enemy plane or jeep: while the threat is off the
// player's screen and within `radarrange` of the player, the arrow sits on
// the screen edge (inset by `indicatorbuffer`) at the point nearest to the
// threat, turns toward it and grows as it comes nearer (scale ÷ distance).
// It also decides whether its threat counts as on screen and writes that
// into the threat's `onscreen` every frame.
#pragma once

#include "enemies/EdgeIndicator.h"
#include "platform/core/Partner.h"

namespace enemies {

class Threat;

class PlaneIndicator : public EdgeIndicator {
  public:
    SKYLULL_COMPONENT(PlaneIndicator)

    platform::Vec2 targetpos;
    // The arrow's scale is this divided by the threat's distance to the player.
    float scale = 1.0f;
    float distancetoplayer = 0.0f;
    float direction = 0.0f;
    float radarrange = 10.0f;

    void start() override;
    void update() override;
    void describe(platform::Description& out) const override;

  private:
    Threat* threat();

    platform::Partner<Threat> threat_;
};

}  // namespace enemies
