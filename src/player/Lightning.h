// Chain lightning: it sits beside the plane it was cast on (the player's, or
// an enemy's it jumped to) for 0.2 s, drains an enemy host, and jumps to any
// enemy plane that touches it and carries none.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace player {

class Lightning : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(Lightning)

    platform::Ref<platform::GameObject> originalOwner;
    // Where copies are created.
    platform::Ref<platform::GameObject> playerparent;

    void start() override;
    void update() override;
    void onTriggerEnter(const platform::Contact& contact) override;
    void describe(platform::Description& out) const override;
};

}  // namespace player
