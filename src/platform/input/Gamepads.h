// Game controllers as a second source of stick values: pads are opened when
// SDL announces them and closed when they go. The first pad's left stick
// steers player 1, the second pad's player 2; a pad keeps its player while it
// stays plugged in, and a new pad takes the first free place.
#pragma once

#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Gamepads {
  public:
    // Stick travel that reads 0: worn sticks rest a little off centre.
    static constexpr float kDeadZone = 0.2f;

    Gamepads() = default;
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;
    // Closes every pad, and stops the subsystem if start() started it.
    ~Gamepads();

    // Starts SDL's game-controller subsystem; SDL then announces the pads
    // already plugged in as added events. False, with a warning, if it cannot.
    bool start();
    // Opens on SDL_CONTROLLERDEVICEADDED, closes on SDL_CONTROLLERDEVICEREMOVED.
    void handle(const SDL_Event& event);
    // The player (1 or 2) whose pad sent a button press, and the key name the
    // game reads it by ("Pad 1 A", "Pad 2 Start"); empty for other events.
    std::string buttonKey(const SDL_Event& event) const;
    // The key name of `button` on `player`'s pad.
    static std::string buttonKey(int player, std::string_view button);

    // The left stick of player 1's or 2's pad, y up; (0, 0) without one.
    Vec2 stick(int player) const;
    // Pads open now.
    int count() const;

    // Raw axis values (y down, as SDL reports them) as a stick value: y up,
    // length at most 1, 0 within `deadZone` of the centre and rescaled so the
    // value grows from 0 at its edge.
    static Vec2 shape(Sint16 x, Sint16 y, float deadZone = kDeadZone);

  private:
    void open(int deviceIndex);
    void close(SDL_JoystickID instance);

    // Index = place (0: player 1); nullptr is a free place.
    std::vector<SDL_GameController*> pads_;
    bool started_ = false;
};

}  // namespace platform
