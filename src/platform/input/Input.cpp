/*
 * Gathers one frame's events in lists that endFrame() empties, while held sticks and the last
 * device stay until something overwrites them.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace platform {

int Input::index(int player) {
    // A player out of range shares the nearest slot instead of indexing past the array: 0 gives
    // slot 0, 3 gives slot 1.
    return std::clamp(player, 1, kPlayers) - 1;
}

void Input::setHeldStick(int player, Vec2 value, InputDevice from) {
    held_[index(player)] = value;
    // A centred stick must not count as use, since idle sticks are written every frame too.
    if (value.x != 0.0f || value.y != 0.0f) lastDevice_ = from;
}

void Input::pushPointer(const PointerEvent& event) {
    pointers_.push_back(event);
    if (event.action == PointerEvent::Action::Down) lastDevice_ = InputDevice::Pointer;
}

void Input::pressKey(std::string_view name) {
    keys_.emplace_back(name);
    lastDevice_ = name.starts_with(kPadKeyPrefix) ? InputDevice::Pad : InputDevice::Keys;
}

Vec2 Input::heldStick(int player) const {
    return held_[index(player)];
}

bool Input::keyPressed(std::string_view name) const {
    return std::find(keys_.begin(), keys_.end(), name) != keys_.end();
}

void Input::endFrame() {
    pointers_.clear();
    scrolls_.clear();
    keys_.clear();
}

}  // namespace platform
