// The marker of one missile: while the missile is off the player's screen
// the marker sits on the screen edge, inset by `indicatorbuffer`, at the
// point nearest to the missile; on screen it hides. It also decides whether
// its missile counts as on screen and writes that into `onscreen` every frame.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/render/SpriteRenderer.h"

namespace enemies {

class Missilephysics;

class MissileIndicator : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(MissileIndicator)

    // The missile this marker belongs to (carries a Missilephysics).
    platform::Ref<platform::GameObject> target;
    platform::Ref<platform::GameObject> player;
    float indicatorbuffer = 0.0f;
    float cameraleftbound = 0.0f;
    float camerarightbound = 0.0f;
    float cameratopbound = 0.0f;
    float camerabottombound = 0.0f;
    platform::Vec2 position;
    platform::Ref<platform::SpriteRenderer> spriterenderer;

    void start() override;
    void update() override;
    void describe(platform::Description& out) const override;

  private:
    Missilephysics* missile();

    bool warned_ = false;
};

}  // namespace enemies
