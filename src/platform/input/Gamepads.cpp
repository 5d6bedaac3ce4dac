/*
 * Keeps the connected game controllers in places numbered by player and reads their buttons and
 * left sticks. start brings up SDL's controller support, handle opens and closes pads as device
 * events arrive, and the queries go through pads_. A removed pad leaves a null in its place, so
 * other players keep their numbers, and the next pad opened takes the first such gap.
 */
#include "platform/input/Gamepads.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace platform {

namespace {

constexpr float kAxisMax = 32767.0f;

SDL_JoystickID instanceOf(SDL_GameController* pad) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
}

}  // namespace

// Pads are closed before the subsystem that owns them quits. SDL counts subsystem starts, so only
// a successful start is matched by a quit.
Gamepads::~Gamepads() {
    for (SDL_GameController* pad : pads_) {
        if (pad) SDL_GameControllerClose(pad);
    }
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::start() {
    if (started_) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::warning(std::string("Gamepads are not available: ") + SDL_GetError());
        return false;
    }
    started_ = true;
    return true;
}

void Gamepads::handle(const SDL_Event& event) {
    // In an added event SDL's which is a device index, in a removed event an instance id, so the
    // two are not interchangeable.
    if (event.type == SDL_CONTROLLERDEVICEADDED) open(event.cdevice.which);
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) close(event.cdevice.which);
}

std::string Gamepads::buttonKey(int player, std::string_view button) {
    return std::string(Input::kPadKeyPrefix) + std::to_string(player) + " " + std::string(button);
}

// Gives an empty string for other events, for pads not held here and for buttons SDL has no name
// for.
std::string Gamepads::buttonKey(const SDL_Event& event) const {
    if (event.type != SDL_CONTROLLERBUTTONDOWN) return {};
    for (std::size_t place = 0; place < pads_.size(); ++place) {
        if (!pads_[place] || instanceOf(pads_[place]) != event.cbutton.which) continue;
        const char* name = SDL_GameControllerGetStringForButton(
            static_cast<SDL_GameControllerButton>(event.cbutton.button));
        if (!name) return {};
        // SDL names the buttons in lower case ("a", "start"); the game reads "A", "Start".
        std::string button(name);
        // Only the first letter changes. The cast matters because toupper is undefined for
        // negative char values.
        button[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(button[0])));
        return buttonKey(static_cast<int>(place) + 1, button);
    }
    return {};
}

void Gamepads::open(int deviceIndex) {
    // SDL may announce a pad twice (once at start-up, once when plugged in).
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // Opening the same pad again would give it a second place and so a second player number. A
    // negative id identifies no pad, so the check is skipped then.
    if (instance >= 0 && std::any_of(pads_.begin(), pads_.end(), [instance](auto* pad) {
            return pad && instanceOf(pad) == instance;
        })) {
        return;
    }
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Log::warning("Cannot open gamepad " + std::to_string(deviceIndex) + ": " + SDL_GetError());
        return;
    }
    const auto freePlace = std::find(pads_.begin(), pads_.end(), nullptr);
    if (freePlace != pads_.end()) {
        *freePlace = pad;
    } else {
        pads_.push_back(pad);
    }
}

void Gamepads::close(SDL_JoystickID instance) {
    // The reference to the pointer lets the null reach pads_ itself; erasing the entry would
    // renumber the later players.
    for (SDL_GameController*& pad : pads_) {
        if (pad && instanceOf(pad) == instance) {
            SDL_GameControllerClose(pad);
            pad = nullptr;
        }
    }
}

// Players count from 1. A number out of range or an empty place reads as a centred stick.
Vec2 Gamepads::stick(int player) const {
    const int place = player - 1;
    if (place < 0 || place >= static_cast<int>(pads_.size()) || !pads_[place]) return {};
    SDL_GameController* pad = pads_[place];
    return shape(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
                 SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
}

int Gamepads::count() const {
    return static_cast<int>(std::count_if(pads_.begin(), pads_.end(), [](auto* p) { return p; }));
}

Vec2 Gamepads::shape(Sint16 x, Sint16 y, float deadZone) {
    // SDL's axes reach -32768, slightly past -1 after the division, hence the clamp. SDL's y grows
    // downwards, so it is negated to make up positive.
    const Vec2 v{std::max(x / kAxisMax, -1.0f), -std::max(y / kAxisMax, -1.0f)};
    const float length = v.length();
    const float dead = std::max(deadZone, 0.0f);
    // Also catches a length of 0 and a dead zone of 1, either of which would divide by zero below.
    if (length <= dead || dead >= 1.0f) return {};
    // Rescales so the output grows from 0 at the dead zone's edge instead of jumping: with a dead
    // zone of 0.2, a push of 0.6 gives 0.4 / 0.8 = 0.5. Capping the length at 1 keeps diagonals
    // from exceeding a full push.
    const float scaled = (std::min(length, 1.0f) - dead) / (1.0f - dead);
    return v * (scaled / length);
}

}  // namespace platform
