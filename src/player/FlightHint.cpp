/*
 * Shows the hint at start while the stored highscore is 0 or less, then hides it on the first
 * steering or once health is below 0.
 */
#include "player/FlightHint.h"

#include "platform/core/GameObject.h"
#include "shared/PrefKeys.h"

namespace player {

void FlightHint::start() {
    platform::show(hint, shared::read(prefs(), shared::keys::Highscore) <= 0.0f);
}

void FlightHint::update() {
    if (!hint || !player || !hint->activeSelf()) return;
    const auto* stick = player->joystick.get();
    const bool steering = stick && (stick->horizontal() != 0.0f || stick->vertical() != 0.0f);
    if (steering || player->health < 0.0f) hint->setActive(false);
}

}  // namespace player
