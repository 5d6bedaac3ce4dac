// The scene names, compared as exact strings wherever a behaviour acts by mode.
#pragma once

#include <string_view>

namespace shared {

inline constexpr std::string_view kMenu = "Menu";
inline constexpr std::string_view kArcade = "Arcade";
inline constexpr std::string_view kCreative = "Creative";
inline constexpr std::string_view kLocalMultiplayer = "Local Multiplayer";
inline constexpr std::string_view kSampleScene = "SampleScene";
inline constexpr std::string_view kLegacyShop = "Legacy Shop";

}  // namespace shared
