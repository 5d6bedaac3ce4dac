// The names and tags by which game code recognises an object: what a scene
// or template gives an object here is what a behaviour tests for, so the two
// can never drift apart. Picture names live with the pictures (art/ArtNames.h).
#pragma once

#include <string_view>

namespace shared::names {

// Contact tags.
inline constexpr std::string_view kGroundTag = "ground";
// The ceiling enemy planes bounce off.
inline constexpr std::string_view kSpaceTag = "space";
// The rings of the engine demo.
inline constexpr std::string_view kRingTag = "ring";

// The spike tip's template, and the name every copy of it gets: missiles and
// enemy planes die of an object with that name.
inline constexpr std::string_view kSpiketip = "Spiketip";
inline constexpr std::string_view kSpiketipCopy = "Spiketip(Clone)";
static_assert(kSpiketipCopy.starts_with(kSpiketip));

// The object that carries a scene's Fontcontroller; translated labels find it
// by this name.
inline constexpr std::string_view kCanvas = "Canvas";
// A translated label on an object with one of these names is a title: it
// also shows the number stored under its id.
inline constexpr std::string_view kSliderTitle = "slider title";
inline constexpr std::string_view kRangeText = "range Text";

// The buttons of the rewards, which scripts and tests press by name: the
// game-over screen's rewarded video, the menu's gift chest, and the house
// ad's close button.
inline constexpr std::string_view kContinueButton = "ContinueButton";
inline constexpr std::string_view kDoubleCoinsButton = "DoubleCoinsButton";
inline constexpr std::string_view kGiftButton = "GiftButton";
inline constexpr std::string_view kChestButton = "ChestButton";
inline constexpr std::string_view kCloseAd = "CloseAd";

}  // namespace shared::names
