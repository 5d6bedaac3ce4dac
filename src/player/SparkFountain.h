// The engine demo's timed sequence: a spark under this object every
// `interval` game seconds, each gone `sparklife` game seconds later, so
// slow motion and pause stretch both.
#pragma once

#include "platform/core/Behaviour.h"

namespace player {

class SparkFountain : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(SparkFountain)

    double interval = 0.0;
    double sparklife = 0.0;
    int sparks = 0;

    void start() override;

    void describe(platform::Description& out) const override;

  private:
    platform::Sequence fountain();
};

}  // namespace player
