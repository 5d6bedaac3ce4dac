// A group of background tiles: the cell size they share. The group object
// also carries the sprite whose picture and colour the tiles take.
#pragma once

#include "platform/core/Behaviour.h"

namespace player {

class Backgroundsgroupcontroller : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(Backgroundsgroupcontroller)

    platform::Vec2 offset;

    void describe(platform::Description& out) const override;
};

}  // namespace player
