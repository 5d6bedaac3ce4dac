/*
 * Computes the outlines of stars, arcs, curves and flames as plain point lists, which the caller
 * turns into polygons or lines. Stars and arcs share one ellipse helper that takes degrees, while
 * curveTo extends a list the caller has begun, and flamePoints uses it for its sides. No outline
 * repeats its first point at the end.
 */
#include "art/Shapes.h"

#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

Vec2 onEllipse(Vec2 centre, float radiusX, float radiusY, float degrees) {
    return {centre.x + radiusX * std::cos(degrees * kDegrees),
            centre.y + radiusY * std::sin(degrees * kDegrees)};
}

}  // namespace

std::vector<Vec2> starPoints(Vec2 centre, float outerRadius, float innerRadius, int points,
                             float firstTipDegrees) {
    std::vector<Vec2> result;
    // Tips and notches alternate, so five tips give ten points 36 degrees apart, with the even
    // ones on the outer radius.
    const float step = 180.0f / static_cast<float>(points);
    for (int i = 0; i < points * 2; ++i) {
        const float radius = i % 2 == 0 ? outerRadius : innerRadius;
        result.push_back(onEllipse(centre, radius, radius, firstTipDegrees + step * i));
    }
    return result;
}

std::vector<Vec2> arcPoints(Vec2 centre, float radiusX, float radiusY, float fromDegrees,
                            float toDegrees, int steps) {
    std::vector<Vec2> result;
    for (int i = 0; i <= steps; ++i) {
        // Needs at least one step, since zero would divide 0 by 0. A sweep of 16 steps yields 17
        // points.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        result.push_back(
            onEllipse(centre, radiusX, radiusY, fromDegrees + (toDegrees - fromDegrees) * t));
    }
    return result;
}

void curveTo(std::vector<Vec2>& points, Vec2 control, Vec2 end, int steps) {
    // The start is already in the list, so the loop begins at 1 and does not add it twice. With an
    // empty list the control stands in as the start.
    const Vec2 start = points.empty() ? control : points.back();
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float u = 1.0f - t;
        points.push_back(start * (u * u) + control * (2.0f * u * t) + end * (t * t));
    }
}

std::vector<Vec2> flamePoints(Vec2 base, Vec2 tip, float width) {
    const Vec2 along = tip - base;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    // A flame whose tip equals its base has no direction; +x is used instead of dividing by zero.
    const Vec2 dir = length > 0.0f ? along / length : Vec2{1.0f, 0.0f};
    const Vec2 side{-dir.y, dir.x};
    const float r = width * 0.5f;
    // A round bottom, then each side swells and pinches in toward the tip.
    std::vector<Vec2> points;
    for (int i = 0; i <= 8; ++i) {
        // Sweeps from +side, round behind the base, to -side. The next points go up the -side edge
        // to the tip and return on the +side, so the outline does not cross itself.
        const float a = (90.0f + 180.0f * static_cast<float>(i) / 8.0f) * kDegrees;
        points.push_back(base + side * (r * std::sin(a)) + dir * (r * std::cos(a)));
    }
    points.push_back(base + side * (-r * 0.9f) + along * 0.35f);
    curveTo(points, base + side * (-r * 0.2f) + along * 0.7f, tip, 6);
    curveTo(points, base + side * (r * 0.55f) + along * 0.6f,
            base + side * (r * 0.9f) + along * 0.3f, 6);
    return points;
}

}  // namespace art
