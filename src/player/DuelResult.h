// The end of a two-player game: once a plane has gone below 0 health, the
// game-over screen names the other player the winner, in that player's
// colour, and the verdict stands for the rest of the round.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/render/Color.h"
#include "platform/ui/Text.h"
#include "player/Playercontroller.h"

namespace player {

class DuelResult : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(DuelResult)

    platform::Ref<Playercontroller> player1;
    platform::Ref<Playercontroller> player2;
    platform::Color player1Colour{1.0f, 1.0f, 1.0f, 1.0f};
    platform::Color player2Colour{1.0f, 1.0f, 1.0f, 1.0f};
    // A translated label; its text id becomes "Player 1" or "Player 2".
    platform::Ref<platform::Text> winner;
    bool decided = false;

    void update() override;
};

}  // namespace player
