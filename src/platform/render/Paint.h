// What a shape is filled or outlined with: one colour, or a linear or radial
// gradient through colour stops. Gradient geometry is given in the same units
// and under the same transform as the shape it paints.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Color.h"

namespace platform {

// `offset` runs 0..1 along the gradient; stops must come in non-decreasing
// offset order (two stops at one offset make a hard edge).
struct ColorStop {
    float offset = 0.0f;
    Color color;
};

// Colour varies along the line from `start` (offset 0) to `end` (offset 1) and
// stays at the end colours beyond them.
struct LinearGradient {
    Vec2 start;
    Vec2 end;
    std::vector<ColorStop> stops;
};

// Colour varies with the distance from `center`: offset 1 at `radius`, kept
// beyond it.
struct RadialGradient {
    Vec2 center;
    float radius = 1.0f;
    std::vector<ColorStop> stops;
};

using Paint = std::variant<Color, LinearGradient, RadialGradient>;

// Empty when `paint` can be drawn; otherwise a sentence saying what is wrong
// (channels outside 0..1, no stops, stops out of order, a zero-length gradient).
std::optional<std::string> paintProblem(const Paint& paint);

// The stops' colour at `t` (clamped to 0..1), premultiplied. Neighbouring stops
// are mixed in premultiplied form, so a fade to transparent keeps its hue
// instead of greying out. Stops must be valid (see paintProblem); none gives
// transparent.
Color premultipliedColorAt(const std::vector<ColorStop>& stops, float t);

}  // namespace platform
