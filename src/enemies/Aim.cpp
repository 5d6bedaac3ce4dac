/*
 * Stateless geometry on two points in the plane.
 */
#include "enemies/Aim.h"

#include <cmath>

namespace enemies {

namespace {}  // namespace

float aimAt(platform::Vec2 from, platform::Vec2 target) {
    // The difference points away from the target, so the half turn reverses it: a target straight
    // above gives -90 + 180 = 90.
    return std::atan2(from.y - target.y, from.x - target.x) * platform::kDegreesPerRadian + 180.0f;
}

float planarDistance(platform::Vec2 a, platform::Vec2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace enemies
