/*
 * Stores the steering side on the first update that has a joystick; sidedetected then blocks
 * further writes, so later joystick moves change nothing.
 */
#include "player/joystickposition.h"

#include "platform/core/Description.h"
#include "shared/PrefKeys.h"

namespace player {

namespace keys = shared::keys;

void joystickposition::update() {
    if (sidedetected || !joystick) return;
    write(prefs(), keys::automaticcontrol,
          joystick->anchoredPosition.x > kMiddle ? "right" : "left");
    sidedetected = true;
}

void joystickposition::describe(platform::Description& out) const {
    out.field("sidedetected", sidedetected);
}

}  // namespace player
