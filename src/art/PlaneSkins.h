// The look of every skin the shop sells and of the enemy planes: one plane
// style per name. Spooky skins keep their plane's silhouette (body, nose,
// wings and the parts that show its move) and change palette and decals.
#pragma once

#include <array>
#include <string_view>

#include "art/PlaneArt.h"

namespace art {

// The nine planes, in shop order; each plane's first skin carries its name.
inline constexpr std::array<std::string_view, 9> kPlaneNames{
    "boost", "spike", "pulse", "shotgun", "smokey", "katana", "zappy", "ice dragon", "red phoenix"};

// All seventeen skins: the nine planes, then the extra skins.
inline constexpr std::array<std::string_view, 17> kSkinNames{"boost",
                                                             "spike",
                                                             "pulse",
                                                             "shotgun",
                                                             "smokey",
                                                             "katana",
                                                             "zappy",
                                                             "ice dragon",
                                                             "red phoenix",
                                                             "undead boost",
                                                             "spike DX",
                                                             "bat spike",
                                                             "jack-o-pulse",
                                                             "wizard shotgun",
                                                             "phantom smokey",
                                                             "death katana",
                                                             "frankenstine zappy"};

// The style of a skin; an unknown name logs a warning and gives "boost".
const PlaneStyle& planeStyle(std::string_view skin);

enum class EnemyColour { Red, Blue };

// Darker and sharper than any skin, in the threat colours.
const PlaneStyle& enemyStyle(EnemyColour colour);

}  // namespace art
