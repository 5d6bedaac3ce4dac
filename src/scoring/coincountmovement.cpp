/*
 * Copies the player's position each frame; without a player the object stays put.
 */
#include "scoring/coincountmovement.h"

#include "platform/core/GameObject.h"

namespace scoring {

void coincountmovement::update() {
    if (player) gameObject().transform().setPosition(player->transform().position());
}

}  // namespace scoring
