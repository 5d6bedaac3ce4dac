#include "player/katanaSwords.h"

#include "platform/core/Time.h"

namespace player {

namespace {
// Two clockwise turns per second of game time.
constexpr float kTurnRate = -720.0f;
}  // namespace

void katanaSwords::start() {
    if (player) gameObject().transform().setRotation(player->transform().rotation());
}

void katanaSwords::update() {
    if (player) gameObject().transform().setPosition(player->transform().position().xy());
    gameObject().transform().rotate(kTurnRate * time().deltaTime);
}

}  // namespace player
