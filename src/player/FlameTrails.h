// The red phoenix's flame: while `IsFlaming`, drops a burning particle
// behind the plane every 0.05 s and shows the visible flame while the plane
// is healthy.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/render/ParticleEmitter.h"

namespace player {

class FlameTrails : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(FlameTrails)

    platform::TemplateRef FlameCollisionParticles;
    platform::Ref<platform::GameObject> playerParentObject;
    // The player's plane (carries a Playercontroller).
    platform::Ref<platform::GameObject> player;
    platform::TemplateRef SmallExplosion;
    float spawnTimer = 0.0f;
    platform::Ref<platform::ParticleEmitter> FlameParticleSystem;
    bool IsFlaming = false;

    void update() override;
    void describe(platform::Description& out) const override;

  private:
    void dropParticle();
};

}  // namespace player
