// One burning particle of the phoenix's trail: it lives 0.9 s and burns 5
// health off every enemy plane it touches.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Template.h"

namespace player {

class phoenixTrailParticle : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(phoenixTrailParticle)

    platform::TemplateRef SmallExplosion;

    void start() override;
    void onTriggerEnter(const platform::Contact& contact) override;
};

}  // namespace player
