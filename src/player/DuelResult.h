// The end of a two-player game: once a plane has gone below 0 health, the
// game-over screen says which player won, in that player's colour, or that
// nobody did when both went down in the same frame; the verdict stands for
// the rest of the round.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/render/Color.h"
#include "platform/ui/Text.h"
#include "player/Playercontroller.h"

namespace player {

class DuelResult : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(DuelResult)

    // The verdicts' text ids in the language files.
    static constexpr const char* kPlayer1Wins = "Player 1 wins";
    static constexpr const char* kPlayer2Wins = "Player 2 wins";
    static constexpr const char* kDraw = "Draw";

    platform::Ref<Playercontroller> player1;
    platform::Ref<Playercontroller> player2;
    platform::Color player1Colour{1.0f, 1.0f, 1.0f, 1.0f};
    platform::Color player2Colour{1.0f, 1.0f, 1.0f, 1.0f};
    // Shown when both go down at once.
    platform::Color drawColour{1.0f, 1.0f, 1.0f, 1.0f};
    // A translated label; its text id becomes one of the verdicts above.
    platform::Ref<platform::Text> winner;
    bool decided = false;

    void update() override;
};

}  // namespace player
