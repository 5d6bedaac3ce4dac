// A missile turret: once the player is within 10 units it turns on them and
// launches homing missiles on the spawner's timer rule, with its own flight
// values, as children of the missile spawner.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"

namespace enemies {

class MissileTurret : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(MissileTurret)

    platform::TemplateRef missileprefab;
    platform::Ref<platform::GameObject> missile;
    platform::TemplateRef explosionprefab;
    platform::Ref<platform::GameObject> combocontroller;
    platform::Ref<platform::GameObject> player;
    platform::Ref<platform::GameObject> missilecontroller;
    platform::Ref<platform::GameObject> spawnposition;
    float spawntimer = 0.0f;
    float spawnrate = 0.0f;
    float spawnrandom = 0.0f;
    float indicatorbuffer = 0.0f;
    float direction = 0.0f;
    float maxaccelleration = 0.0f;
    float terminalvelocity = 0.0f;
    float gravity = 0.0f;
    platform::Vec3 targetpos;

    void start() override;
    void update() override;
    void spawn();
    void describe(platform::Description& out) const override;
};

}  // namespace enemies
