// Writes every creative default the first time the creative scene is opened
// (while "init" reads 0), through the nine slider groups, then marks them
// written. Later visits keep whatever is stored, odd values included. The
// scene creates it before the player so that the plane never reads unset keys.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace creative {

class CreativeModeInitiation : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(CreativeModeInitiation)

    // The objects that carry the nine slider groups.
    platform::Ref<platform::GameObject> Maxacc;
    platform::Ref<platform::GameObject> Termvel;
    platform::Ref<platform::GameObject> Gravity;
    platform::Ref<platform::GameObject> PMaxacc;
    platform::Ref<platform::GameObject> PTermVel;
    platform::Ref<platform::GameObject> PGravity;
    platform::Ref<platform::GameObject> MMaxacc;
    platform::Ref<platform::GameObject> MTermvel;
    platform::Ref<platform::GameObject> MGravity;

    void start() override;

    void describe(platform::Description& out) const override;
};

}  // namespace creative
