/*
 * Queues presses and pointer events as they arrive and hands them to Input in that order in
 * writeFrame(), where sticks are sampled once.
 */
#include "platform/input/InputDevices.h"

#include "platform/input/KeyboardSticks.h"

namespace platform {

void InputDevices::handle(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The lifts join the same queue, so a press earlier in this frame still reaches Input
        // before its release.
        pointers_.releaseAll(pending_);
        return;
    }
    pointers_.handle(event, pending_);
    gamepads_.handle(event);
    std::string pressed = gamepads_.buttonKey(event);
    if (!pressed.empty()) pendingKeys_.push_back(std::move(pressed));
}

void InputDevices::writeFrame(Input& input, std::span<const Uint8> keyboard) {
    for (const PointerEvent& event : pending_) input.pushPointer(event);
    pending_.clear();
    for (const std::string& key : pendingKeys_) input.pressKey(key);
    pendingKeys_.clear();
    // Player 2 is written last, so when both sticks are off centre its device becomes the last one
    // used.
    for (int player = 1; player <= Input::kPlayers; ++player) {
        const Vec2 pad = gamepads_.stick(player);
        const bool padMoved = pad.x != 0.0f || pad.y != 0.0f;
        if (padMoved) {
            input.setHeldStick(player, pad, InputDevice::Pad);
        } else {
            input.setHeldStick(player, KeyboardSticks::read(player, keyboard), InputDevice::Keys);
        }
    }
}

}  // namespace platform
