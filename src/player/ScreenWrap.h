// The two-player screen wrap: what leaves one edge of the fixed screen comes
// back 0.7 units inside the opposite one, so it does not wrap back at once.
#pragma once

#include "platform/core/Transform.h"

namespace player {

// `halfHeight` is the camera's; the bounds are centred on the world origin.
void wrapAroundScreen(platform::Transform& transform, float halfHeight, float screenAspect);

}  // namespace player
