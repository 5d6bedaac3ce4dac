// The game's settings with the ad service: its identifier there, the test
// mode each scene starts with, the placements (the service's names for the
// ad slots) and the gift chest's waiting period.
#pragma once

#include <string_view>

namespace progression::ads {

// The game's identifier with the ad service: seven decimal digits, the same
// for every behaviour that talks to it.
inline constexpr std::string_view kGameId = "3141592";
// Every scene asks for test ads until the game ships with real ones.
inline constexpr bool kTestModeDefault = true;

inline constexpr std::string_view kRewardedVideo = "rewardedVideo";
inline constexpr std::string_view kFreeCoins = "FreeCoins";
inline constexpr std::string_view kMenuBanner = "BannerAd";
inline constexpr std::string_view kGameOverBanner = "GameOverBanner";

// Four hours between gifts: long enough that the chest stays a treat next to
// a run's coins, short enough that a player coming back twice a day finds it
// full each time.
inline constexpr float kChestWaitSeconds = 4.0f * 60.0f * 60.0f;

}  // namespace progression::ads
