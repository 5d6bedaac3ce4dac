// The numbers that make "Arcade" feel the way it does, each with its reason.
#pragma once

#include "platform/core/Math.h"

namespace scenes::arcade {

// Flight.
// Thrust per unit of stick: the plane reaches most of its top speed in about
// half a second (terminal ÷ thrust), quick enough to feel like a dart.
inline constexpr float kMaxAcceleration = 22.0f;
// Top speed in units per second: about two and a half seconds to cross the
// screen, fast enough to outrun a missile's turn, slow enough to read.
inline constexpr float kTerminalVelocity = 11.0f;
// Well below the thrust, so the plane climbs nearly as easily as it dives,
// yet a released plane clearly sinks.
inline constexpr float kGravity = 6.0f;
// A tenth of normal speed: slow enough to plan a move, fast enough that the
// world never looks frozen.
inline constexpr float kSlowdownFactor = 0.1f;

// Camera and sound.
// Half the view's height in world units: the plane is about a fifteenth of the
// screen's height, with room to see threats coming.
inline constexpr float kCameraHalfHeight = 8.0f;
// The slow-motion music cutoff: muffled as if under water, still musical.
inline constexpr float kSlowMotionCutoff = 700.0f;
// Sets the cutoff's step: the hooks step at once, so this only keeps the
// steps small enough that the cutoff lands close to its target.
inline constexpr float kCutoffTransitionTime = 0.5f;
inline constexpr float kMusicVolume = 0.7f;
inline constexpr float kEffectsVolume = 1.0f;

// The plane's looks.
inline constexpr platform::Vec2 kPlaneSize{1.9f, 0.93f};
// Trail lifetime in game seconds: a short ribbon at full speed that hangs in
// the air during slow motion.
inline constexpr float kTrailTime = 0.45f;
inline constexpr float kTrailWidth = 0.28f;

// The world.
// Top of the ground; missiles are placed between this (plus a margin) and the
// top of the band.
inline constexpr float kGroundTop = -8.0f;
// Above this the plane is punished (sky limit): about four screens up.
inline constexpr float kSkyLimit = 48.0f;

// Interface, in canvas units (800 wide).
inline constexpr float kJoystickSize = 230.0f;
inline constexpr float kJoystickKnobSize = 96.0f;
inline constexpr float kPowerButtonSize = 130.0f;
inline constexpr platform::Vec3 kPowerButtonLeft{120.0f, 130.0f, 0.0f};
inline constexpr platform::Vec3 kPowerButtonRight{680.0f, 130.0f, 0.0f};
// The bars sit this far below the plane's centre, in world units.
inline constexpr float kHealthBarOffset = 1.0f;
inline constexpr float kEnergyBarOffset = 1.22f;

}  // namespace scenes::arcade
