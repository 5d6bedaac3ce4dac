// Which shapes meet which. Hit shapes and ability objects meet everything;
// the player's solid body meets only the ground, so the plane skims the
// ground instead of sinking through it, yet passes through enemies and
// missiles, which it meets through its hit shapes.
//
// Enemy planes of one colour bump into each other through their solid
// shapes; red and blue planes fly through each other, meeting only through
// their crossing sensors, so a pair always meets one way, never both. The
// ground and "space" carry a thin edge sensor, seen only by enemy planes,
// on the side the planes come from: a plane off screen (or already inside
// another contact) bounces there, before its solid shapes reach the
// boundary, so it pays once.
#pragma once

#include <cstdint>

#include "platform/physics/Shape.h"

namespace scenes::layers {

inline constexpr std::uint16_t kDefault = 0x0001;
inline constexpr std::uint16_t kGround = 0x0002;
inline constexpr std::uint16_t kPlayerBody = 0x0004;
inline constexpr std::uint16_t kRedPlane = 0x0008;
inline constexpr std::uint16_t kBluePlane = 0x0010;
inline constexpr std::uint16_t kRedCrossing = 0x0020;
inline constexpr std::uint16_t kBlueCrossing = 0x0040;
inline constexpr std::uint16_t kEnemyEdge = 0x0080;
inline constexpr std::uint16_t kVehicle = 0x0100;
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
inline constexpr platform::ShapeMaterial enemyPlaneMaterial(bool red) {
    const std::uint16_t otherColour = red ? kBluePlane : kRedPlane;
    return {1.0f, 0.3f, 0.0f, red ? kRedPlane : kBluePlane,
            static_cast<std::uint16_t>(kEverything & ~kPlayerBody & ~otherColour)};
}
inline constexpr platform::ShapeMaterial crossingMaterial(bool red) {
    return {1.0f, 0.0f, 0.0f, red ? kRedCrossing : kBlueCrossing,
            red ? kBlueCrossing : kRedCrossing};
}
// A jeep's wheels: on the ground, and out of the jeep's own lookout.
inline constexpr platform::ShapeMaterial vehicleMaterial() {
    return {1.0f, 0.9f, 0.0f, kVehicle,
            static_cast<std::uint16_t>(kEverything & ~kPlayerBody & ~kDefault)};
}
// A jeep's lookout: it notices planes (the player's hit shapes and enemy
// planes) but not the ground it drives on nor its own wheels.
inline constexpr platform::ShapeMaterial jeepZoneMaterial() {
    return {1.0f, 0.0f, 0.0f, kDefault,
            static_cast<std::uint16_t>(kDefault | kRedPlane | kBluePlane)};
}
inline constexpr platform::ShapeMaterial enemyEdgeMaterial() {
    return {1.0f, 0.0f, 0.0f, kEnemyEdge, static_cast<std::uint16_t>(kRedPlane | kBluePlane)};
}

}  // namespace scenes::layers
