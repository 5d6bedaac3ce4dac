// Where a spawner puts a new missile or plane: spawnZone ± 1 units from the
// player on both axes, diagonally, left or right half-and-half, and above or
// below half-and-half unless the player is near the bottom (just above the
// ground) or the top of the band, which leaves only the other side.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace enemies {

// Draws from the game's random generator, in the order the rules give.
platform::Vec2 spawnPositionAround(platform::Random& random, platform::Vec2 player,
                                   float spawnZone);

}  // namespace enemies
