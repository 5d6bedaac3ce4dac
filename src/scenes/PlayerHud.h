// The pieces of a player's interface that every playable scene lays out: the
// bars that ride under a plane, a floating stick over a touch area, and the
// power button with its per-plane glyph and energy tint.
#pragma once

#include <string>

#include "platform/core/Scene.h"
#include "platform/input/FloatingJoystick.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "player/Buttoncontroller.h"
#include "scenes/ArcadeTuning.h"
#include "scenes/UiBuilder.h"

namespace scenes {

// A bar in the world below `plane`: a small world-space canvas with a slider
// showing value `source` of the energycontroller (1 health, 2 energy).
platform::GameObject& planeBar(platform::Scene& scene, const std::string& name,
                               platform::GameObject& plane, int source, float offset,
                               platform::Color colour);

// How a floating stick looks where it rests: "Arcade"'s by default, hidden
// until a finger lands. `ringSize` is the area a finger steers in (a push to
// its edge reads 1); the stick is drawn smaller than that, at kStickDrawnShare.
struct StickLook {
    platform::Vec2 rest{200.0f, 160.0f};  // from the area's bottom left, canvas units
    float ringSize = arcade::kJoystickSize;
    float knobSize = arcade::kJoystickKnobSize;
    // Light enough to see the sky through, solid enough to find.
    float alpha = 0.6f;
    platform::FloatingJoystick::BackgroundAtRest shown =
        platform::FloatingJoystick::BackgroundAtRest::Hidden;
};

// The share of its steering area the stick is drawn at: a smaller stick covers
// less sky, and the finger is over the knob's side of it anyway.
inline constexpr float kStickDrawnShare = 0.6f;

// A floating stick for `player` that wakes wherever a finger lands in `area`.
// Its "Background" is the steering area, with the drawn "Ring" and knob
// ("Handle") inside; it fades away from the scene's player planes.
platform::FloatingJoystick& floatingStick(platform::Scene& scene, platform::GameObject& parent,
                                          const std::string& name, const Placement& area,
                                          int player, const StickLook& look = {});

struct PowerButton {
    platform::Button* button;
    player::Buttoncontroller* look;
};

// The round power button centred at `centre` (canvas units from the bottom
// left). Its look is tinted by whether its `player` (set by the caller once
// the plane exists) has the energy for a move.
PowerButton powerButton(platform::Scene& scene, platform::GameObject& parent,
                        const std::string& name, platform::Vec3 centre);

}  // namespace scenes
