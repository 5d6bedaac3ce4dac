// The turrets' aim: the heading, in degrees in [0, 360], from a turret to
// what it shoots at, and the planar distance between them.
#pragma once

#include "platform/core/Math.h"

namespace enemies {

float aimAt(platform::Vec2 from, platform::Vec2 target);
float planarDistance(platform::Vec2 a, platform::Vec2 b);

}  // namespace enemies
