// Which shapes meet which. Hit shapes and ability objects meet everything;
// the player's solid body meets only the ground, so the plane skims the
// ground instead of sinking through it, yet passes through enemies and
// missiles, which it meets through its hit shapes.
#pragma once

#include <cstdint>

#include "platform/physics/Shape.h"

namespace scenes::layers {

inline constexpr std::uint16_t kDefault = 0x0001;
inline constexpr std::uint16_t kGround = 0x0002;
inline constexpr std::uint16_t kPlayerBody = 0x0004;
inline constexpr std::uint16_t kEverything = 0xFFFF;

inline constexpr platform::ShapeMaterial groundMaterial() {
    return {1.0f, 0.2f, 0.0f, kGround, kEverything};
}
inline constexpr platform::ShapeMaterial playerBodyMaterial() {
    return {1.0f, 0.0f, 0.0f, kPlayerBody, kGround};
}
// Everything else leaves the player's solid body alone.
inline constexpr platform::ShapeMaterial defaultMaterial() {
    return {1.0f, 0.3f, 0.0f, kDefault, static_cast<std::uint16_t>(kEverything & ~kPlayerBody)};
}

}  // namespace scenes::layers
