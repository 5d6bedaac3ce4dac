// A machine-gun turret: it turns on what comes within 5 units and fires a
// burst, one bullet per muzzle, every `bulletcooldown` seconds of game time.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/render/Color.h"

namespace enemies {

class MachineGunTurret : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(MachineGunTurret)

    platform::TemplateRef bulletprefab;
    platform::Ref<platform::GameObject> target;
    platform::Ref<platform::GameObject> bullet;
    float direction = 0.0f;
    float bulletcooldown = 0.0f;
    float bulletcooldowntimer = 0.0f;
    float range = 0.0f;
    float speed = 0.0f;
    float randspeed = 0.0f;
    platform::Color bulletColor{1.0f, 1.0f, 1.0f, 1.0f};
    platform::Vec3 targetpos;
    std::vector<platform::Ref<platform::GameObject>> spawnpoint;

    void update() override;
    void firebullet(platform::Color colour);
    void describe(platform::Description& out) const override;
};

}  // namespace enemies
