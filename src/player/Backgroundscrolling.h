// A background layer that follows the plane along one axis and keeps a fixed
// coordinate on the other (the ground follows sideways, far hills upward).
#pragma once

#include "platform/core/Behaviour.h"

namespace player {

class Backgroundscrolling : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(Backgroundscrolling)

    platform::Ref<platform::GameObject> player;
    platform::Vec2 posOffset;
    platform::Vec2 playerPos;
    bool xLock = false;
    bool yLock = false;

    void lateUpdate() override;
    void describe(platform::Description& out) const override;
};

}  // namespace player
