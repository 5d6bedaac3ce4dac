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

std::string PowerKey::hintFor(platform::InputDevice device) const {
    switch (device) {
        case platform::InputDevice::Keys:
            return key;
        case platform::InputDevice::Pad:
            // "Pad 1 A": the button is the last word.
            return padKey.substr(padKey.find_last_of(' ') + 1);
        case platform::InputDevice::Pointer:
            break;
    }
    return {};
}

}  // namespace player
