// The first-flight hint: a line under the score that tells a new player (one
// with no highscore yet) how to fly, gone for good once they first steer.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "player/Playercontroller.h"

namespace player {

class FlightHint : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(FlightHint)

    platform::Ref<Playercontroller> player;
    // The hint's panel, text and all.
    platform::Ref<platform::GameObject> hint;

    void start() override;
    void update() override;
};

}  // namespace player
