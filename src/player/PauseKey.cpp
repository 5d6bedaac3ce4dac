/*
 * Turns a press of either key into Pause() or Resume(), depending on ispaused. A plane with
 * exactly 0 health can still pause.
 */
#include "player/PauseKey.h"

#include "platform/engine/Engine.h"

namespace player {

void PauseKey::update() {
    const auto& input = engine().input();
    if (!player || !(input.keyPressed(kKey) || input.keyPressed(kPadKey))) return;
    if (player->ispaused) {
        if (player->pausemenu && player->pausemenu->activeSelf()) player->Resume();
    } else if (player->health >= 0.0f) {
        player->Pause();
    }
}

}  // namespace player
