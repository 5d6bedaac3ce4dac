// What the missile marker and the plane arrow share: the player whose screen
// they watch, the four edges of that screen, and the point on its edge,
// inset by `indicatorbuffer`, nearest to their threat, where they sit.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Partner.h"
#include "platform/render/SpriteRenderer.h"

namespace scoring {
class PlayerView;
}

namespace enemies {

class EdgeIndicator : public platform::Behaviour {
  public:
    // The threat this indicator belongs to.
    platform::Ref<platform::GameObject> target;
    platform::Ref<platform::GameObject> player;
    float indicatorbuffer = 0.0f;
    float cameraleftbound = 0.0f;
    float camerarightbound = 0.0f;
    float cameratopbound = 0.0f;
    float camerabottombound = 0.0f;
    platform::Vec2 position;
    platform::Ref<platform::SpriteRenderer> spriterenderer;

    void describe(platform::Description& out) const override;

  protected:
    // Refreshes the edges from the player, moves the indicator to the edge
    // point nearest the target and says whether the target is on screen
    // (its edges count). Nothing, with one warning, without a player.
    std::optional<bool> followTarget();
    // One warning per indicator, so a broken scene does not flood the log.
    void warnOnce(std::string_view problem);

  private:
    platform::Partner<scoring::PlayerView> playerView_;
    bool warned_ = false;
};

}  // namespace enemies
