// Draws the floating stick as solid as the player set it on the pause menu's
// settings page ("stickopacity", 0.2 to 1), so a stick that hides too much of
// the sky can be made see-through. Without the key the stick keeps the look it
// was built with. It also makes way for the planes: while a player's plane is
// near or under the ring on screen, the stick fades almost away, so it never
// hides the plane. Only its look changes, never what it reads.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiImage.h"

namespace player {

class StickOpacity : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(StickOpacity)

    // The stick's ring and knob.
    platform::Ref<platform::UiImage> ring;
    platform::Ref<platform::UiImage> knob;
    // Scene values: how near the ring's edge (canvas units) a plane may come
    // before the stick starts to fade, over how many more units it fades, and
    // the share of its look it keeps over a plane.
    float clearance = 0.0f;
    float fadeBand = 0.0f;
    float overPlaneShare = 1.0f;

    // The faintest the setting may make the stick: it must stay findable.
    static constexpr float kFaintest = 0.2f;

    // Takes the built look and the scene's player planes.
    void start() override;
    void update() override;

  private:
    // 1 with every plane clear of the ring, down to overPlaneShare over one.
    float makeWay() const;

    float ringAlpha_ = 1.0f;
    float knobAlpha_ = 1.0f;
    std::vector<platform::Ref<platform::GameObject>> planes_;
};

}  // namespace player
