// The parameters and triggers that behaviours set on an Animator, under the
// names the animation sets built by the scenes listen to.
#pragma once

#include <string_view>

namespace shared::anim {

// A plane's heading in degrees; its animation set shows the picture flipped
// while the plane flies leftwards.
inline constexpr std::string_view kPlayerDirection = "Player direction";
// The katana's blades: grow in when the move starts, fade out when it ends.
inline constexpr std::string_view kEnterNormal = "Enter normal";
inline constexpr std::string_view kExitAnimation = "Exit animation";

}  // namespace shared::anim
