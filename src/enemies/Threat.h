// What an off-screen indicator needs from the threat it belongs to (a
// missile, an enemy plane, a jeep): whose screen counts, the inset the threat
// hands it, the threat's distance to that player, and the `onscreen` flag the
// indicator writes back every frame. Each threat behaviour derives from this,
// so one indicator class serves every kind of threat.
#pragma once

#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace enemies {

class Threat : public platform::Behaviour {
  public:
    // The target player's plane (carries the scoring::PlayerView).
    platform::Ref<platform::GameObject> player;
    // Written every frame by the threat's indicator: true while the threat lies
    // inside the player's visible rectangle, edges included.
    bool onscreen = false;

    // The inset from the screen edge that the indicator copies on creation, or
    // nothing when the indicator keeps its own (jeeps hand over none).
    virtual std::optional<float> handedIndicatorBuffer() const = 0;
    // The distance to `player` as the threat measured it this frame; the radar
    // arrow is shown and sized by it.
    virtual float radarDistance() const = 0;
};

}  // namespace enemies
