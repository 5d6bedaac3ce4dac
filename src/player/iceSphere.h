// The ice dragon's breath: a growing sphere that freezes what it touches
// (the enemies freeze themselves on contact).
#pragma once

#include "player/GrowingSphere.h"

namespace player {

class iceSphere : public GrowingSphere {
  public:
    SKYLULL_COMPONENT(iceSphere)
};

}  // namespace player
