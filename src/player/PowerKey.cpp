#include "player/PowerKey.h"

#include "platform/engine/Engine.h"

namespace player {

void PowerKey::update() {
    const auto& input = engine().input();
    if (!player || !(input.keyPressed(key) || input.keyPressed(padKey))) return;
    // Not from behind the pause menu, nor from the wreck after game over.
    if (player->ispaused || player->health < 0.0f) return;
    player->specialmove();
}

}  // namespace player
