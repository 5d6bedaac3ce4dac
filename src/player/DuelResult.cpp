/*
 * Waits for a plane to drop below 0 health, then sets the caption's text id and colour a single
 * time, as decided blocks every later frame.
 */
#include "player/DuelResult.h"

#include "localization/I18nTextTranslator.h"
#include "platform/core/GameObject.h"

namespace player {

void DuelResult::update() {
    if (decided || !player1 || !player2 || !winner) return;
    // Exactly 0 health still counts as flying.
    const bool oneDown = player1->health < 0.0f;
    const bool twoDown = player2->health < 0.0f;
    if (!oneDown && !twoDown) return;
    decided = true;
    const char* verdict = oneDown && twoDown ? kDraw : oneDown ? kPlayer2Wins : kPlayer1Wins;
    if (auto* caption = winner->gameObject().getComponent<localization::I18nTextTranslator>()) {
        caption->TextId = verdict;
    }
    winner->color = oneDown && twoDown ? drawColour : oneDown ? player2Colour : player1Colour;
}

}  // namespace player
