/*
 * Gives the plane-drawing code its shared tools: colour shading, the body outlines and the pen's
 * drawing helpers. A Hull copies the outline for its body kind once, then answers height questions
 * by walking round it. The pen's helpers add the style's ink and the pen's opacity, so callers
 * choose just the shape and fill.
 */
#include "art/PlanePen.h"

#include <optional>

namespace art::planes {

Color darker(Color c, float amount) {
    return {c.r * (1.0f - amount), c.g * (1.0f - amount), c.b * (1.0f - amount), c.a};
}

// Blends toward white with c's own alpha, so a see-through colour stays equally see-through.
Color lighter(Color c, float amount) {
    return Color::lerp(c, Color{1.0f, 1.0f, 1.0f, c.a}, amount);
}

namespace {

// The all-rounder's teardrop; the other bodies keep its tail and nose points
// so every plane shares one family look.
const std::vector<Vec2> kTeardrop{{-0.96f, 0.05f}, {-0.5f, 0.15f},  {0.2f, 0.2f},    {0.62f, 0.16f},
                                  {0.86f, 0.07f},  {0.92f, 0.0f},   {0.86f, -0.08f}, {0.6f, -0.17f},
                                  {0.1f, -0.2f},   {-0.5f, -0.12f}, {-0.98f, -0.02f}};

// Points run from the tail along the top to the nose and back along the belly; edgeAt joins the
// last to the first.
std::vector<Vec2> hullFor(PlaneStyle::Body body) {
    switch (body) {
        case PlaneStyle::Body::Teardrop:
            return kTeardrop;
        case PlaneStyle::Body::Slim:
            return {{-0.98f, 0.04f}, {-0.5f, 0.11f},  {0.2f, 0.15f},   {0.6f, 0.12f},
                    {0.84f, 0.06f},  {0.9f, 0.0f},    {0.84f, -0.06f}, {0.58f, -0.13f},
                    {0.1f, -0.15f},  {-0.5f, -0.09f}, {-0.98f, -0.02f}};
        case PlaneStyle::Body::Chubby:
            return {{-0.96f, 0.06f}, {-0.6f, 0.18f}, {-0.1f, 0.27f},  {0.4f, 0.26f},
                    {0.72f, 0.17f},  {0.86f, 0.07f}, {0.9f, 0.0f},    {0.85f, -0.1f},
                    {0.6f, -0.22f},  {0.1f, -0.26f}, {-0.5f, -0.16f}, {-0.98f, -0.02f}};
        case PlaneStyle::Body::Boxy:
            return {{-0.98f, 0.07f}, {-0.62f, 0.19f},  {0.52f, 0.22f},  {0.8f, 0.17f},
                    {0.9f, 0.08f},   {0.92f, 0.0f},    {0.9f, -0.1f},   {0.78f, -0.19f},
                    {0.4f, -0.22f},  {-0.56f, -0.15f}, {-0.98f, -0.02f}};
    }
    return kTeardrop;
}

}  // namespace

Hull::Hull(PlaneStyle::Body body) : outline_(hullFor(body)) {}

float Hull::topAt(float x) const {
    return edgeAt(x, true);
}

float Hull::bottomAt(float x) const {
    return edgeAt(x, false);
}

float Hull::edgeAt(float x, bool top) const {
    // Where the vertical line at x crosses the outline, highest or lowest.
    std::optional<float> edge;
    for (std::size_t i = 0; i < outline_.size(); ++i) {
        const Vec2 a = outline_[i];
        const Vec2 b = outline_[(i + 1) % outline_.size()];
        // Skips segments that x does not cross. Using the same strict comparison for both ends
        // counts a shared corner consistently, and it drops vertical segments, so b.x - a.x is
        // never zero below. For example, at x = 0.7 the teardrop's upper edge gives 0.16 - 0.09 *
        // 0.08 / 0.24 = 0.13.
        if ((x < a.x) == (x < b.x)) continue;
        const float y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        if (!edge || (top ? y > *edge : y < *edge)) edge = y;
    }
    return edge.value_or(0.0f);
}

ShapeEditor Pen::inked(ShapeEditor shape, const Paint& fill) const {
    return shape.fill(fill).outline(style.outline, kOutline).opacity(opacity);
}

ShapeEditor Pen::flat(ShapeEditor shape, const Paint& fill) const {
    return shape.fill(fill).opacity(opacity);
}

ShapeEditor Pen::line(std::vector<Vec2> points, float width) const {
    // Polylines take their colour from fill, so the ink colour goes there.
    return pic.polyline(std::move(points), width).fill(style.outline).opacity(opacity);
}

}  // namespace art::planes
