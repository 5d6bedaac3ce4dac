// Point lists for the curves and stars the pictures are built from, so every
// picture rounds its curves the same way.
#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace art {

using platform::Vec2;

// A star with `points` tips, the first pointing at `firstTipDegrees`
// (counter-clockwise from +x).
std::vector<Vec2> starPoints(Vec2 centre, float outerRadius, float innerRadius, int points,
                             float firstTipDegrees = 90.0f);

// Points along an elliptic arc from `fromDegrees` to `toDegrees`, both ends
// included, `steps` segments.
std::vector<Vec2> arcPoints(Vec2 centre, float radiusX, float radiusY, float fromDegrees,
                            float toDegrees, int steps);

// Appends a quadratic curve from the last point of `points` through the pull
// of `control` to `end` (the end included).
void curveTo(std::vector<Vec2>& points, Vec2 control, Vec2 end, int steps = 8);

// A closed flame tongue: round at `base`, flickering to a point at `tip`.
std::vector<Vec2> flamePoints(Vec2 base, Vec2 tip, float width);

}  // namespace art
