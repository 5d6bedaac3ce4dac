// A blimp: it carries turrets and, when it is made, sets the bullet speed of
// the machine guns it carries.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace enemies {

class blimpcontroller : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(blimpcontroller)

    float MachineGunBulletspeed = 0.0f;
    std::vector<platform::Ref<platform::GameObject>> machinegunturret;
    std::vector<platform::Ref<platform::GameObject>> missileturret;

    void start() override;
};

}  // namespace enemies
