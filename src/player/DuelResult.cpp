#include "player/DuelResult.h"

#include "localization/I18nTextTranslator.h"
#include "platform/core/GameObject.h"

namespace player {

void DuelResult::update() {
    if (decided || !player1 || !player2 || !winner) return;
    const bool oneDown = player1->health < 0.0f;
    const bool twoDown = player2->health < 0.0f;
    if (!oneDown && !twoDown) return;
    decided = true;
    // Both down in one frame: nobody wins, and the screen only says it is over.
    if (oneDown && twoDown) {
        winner->gameObject().setActive(false);
        return;
    }
    auto* caption = winner->gameObject().getComponent<localization::I18nTextTranslator>();
    if (caption) caption->TextId = oneDown ? "Player 2" : "Player 1";
    winner->color = oneDown ? player2Colour : player1Colour;
}

}  // namespace player
