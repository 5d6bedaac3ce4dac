#include "platform/render/ShapeContours.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// How far a cut curve may stray from the true one, in pixels: below what an
// antialiased edge can show.
constexpr float kTolerancePx = 0.1f;
constexpr float kPi = std::numbers::pi_v<float>;
// More pieces than this per full turn would not be visible at any texture size.
constexpr int kMaxSegmentsPerTurn = 1024;

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
Vec2 fromAngle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}
Vec2 leftNormal(Vec2 d) {
    return {-d.y, d.x};
}
Vec2 rightNormal(Vec2 d) {
    return {d.y, -d.x};
}

// Pieces needed for an arc of `radius` sweeping `angle` radians so that no chord
// strays more than `tolerance` from it.
int arcSegments(float radius, float angle, float tolerance) {
    const float step = tolerance < radius ? 2.0f * std::acos(1.0f - tolerance / radius) : kPi / 2;
    const float minStep = 2.0f * kPi / static_cast<float>(kMaxSegmentsPerTurn);
    return std::max(1, static_cast<int>(std::ceil(angle / std::max(step, minStep))));
}

// Adds arc points around `center` from `startAngle`, sweeping `sweep` (signed)
// radians, both ends included.
void addArc(ContourSet& out, Vec2 center, float radius, float startAngle, float sweep,
            float tolerance) {
    const int segments = arcSegments(radius, std::fabs(sweep), tolerance);
    for (int i = 0; i <= segments; ++i) {
        const float angle = startAngle + sweep * static_cast<float>(i) / segments;
        out.addPoint(center + fromAngle(angle) * radius);
    }
}

float angleOf(Vec2 v) {
    return std::atan2(v.y, v.x);
}

void addDisc(ContourSet& out, Vec2 center, float radius, float tolerance) {
    const int segments = arcSegments(radius, 2.0f * kPi, tolerance);
    for (int i = 0; i < segments; ++i)
        out.addPoint(center + fromAngle(2.0f * kPi * static_cast<float>(i) / segments) * radius);
    out.closeContour();
}

// Drops points that sit on their predecessor: they would give segments without
// a direction.
std::vector<Vec2> withoutRepeats(const std::vector<Vec2>& points, float minLength, bool closed) {
    std::vector<Vec2> kept;
    kept.reserve(points.size());
    for (Vec2 p : points)
        if (kept.empty() || (p - kept.back()).length() > minLength) kept.push_back(p);
    if (closed && kept.size() > 1 && (kept.front() - kept.back()).length() <= minLength)
        kept.pop_back();
    return kept;
}

// The thick line through `points` as a union of segment quads, round-join
// wedges on the outer side of each bend and, for round caps, a half disc at
// each end. Outside a bend and at the caps the pieces only share edges, so the
// partly covered pixels along the line's edge are not counted twice.
void addStroke(ContourSet& out, const std::vector<Vec2>& rawPoints, bool closed, float halfWidth,
               LineCap cap, float tolerance) {
    if (halfWidth <= 0.0f) return;
    const std::vector<Vec2> points = withoutRepeats(rawPoints, tolerance * 1e-3f, closed);
    const std::size_t count = points.size();
    if (count == 0) return;
    if (count == 1) {
        if (!closed && cap == LineCap::Round) addDisc(out, points[0], halfWidth, tolerance);
        return;
    }
    const std::size_t segmentCount = closed ? count : count - 1;
    auto direction = [&](std::size_t segment) {
        const Vec2 d = points[(segment + 1) % count] - points[segment];
        return d / d.length();
    };
    for (std::size_t i = 0; i < segmentCount; ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % count];
        const Vec2 n = leftNormal(direction(i)) * halfWidth;
        out.addPoint(a - n);
        out.addPoint(b - n);
        out.addPoint(b + n);
        out.addPoint(a + n);
        out.closeContour();
    }
    const std::size_t firstJoin = closed ? 0 : 1;
    const std::size_t joinEnd = closed ? count : count - 1;
    for (std::size_t i = firstJoin; i < joinEnd; ++i) {
        const Vec2 in = direction((i + segmentCount - 1) % segmentCount);
        const Vec2 outDir = direction(i);
        const float turn = std::atan2(cross(in, outDir), dot(in, outDir));
        if (std::fabs(turn) < 1e-4f) continue;
        const Vec2 outer = turn > 0.0f ? rightNormal(in) : leftNormal(in);
        out.addPoint(points[i]);
        addArc(out, points[i], halfWidth, angleOf(outer), turn, tolerance);
        out.closeContour();
    }
    if (!closed && cap == LineCap::Round) {
        addArc(out, points[0], halfWidth, angleOf(leftNormal(direction(0))), kPi, tolerance);
        out.closeContour();
        addArc(out, points[count - 1], halfWidth, angleOf(rightNormal(direction(segmentCount - 1))),
               kPi, tolerance);
        out.closeContour();
    }
}

void addClosedPolygon(ContourSet& out, const std::vector<Vec2>& points) {
    for (Vec2 p : points) out.addPoint(p);
    out.closeContour();
}

std::vector<Vec2> ellipsePoints(const EllipseGeometry& e, float tolerance) {
    const int segments =
        std::max(8, arcSegments(std::max(e.radiusX, e.radiusY), 2 * kPi, tolerance));
    const float step = 2.0f * kPi / static_cast<float>(segments);
    // Vertices sit slightly outside the true curve so the polygon keeps the
    // ellipse's area; inscribed chords would shrink small circles visibly.
    const float grow = std::sqrt(step / std::sin(step));
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const Vec2 unit = fromAngle(step * static_cast<float>(i));
        points.push_back(
            {e.center.x + unit.x * e.radiusX * grow, e.center.y + unit.y * e.radiusY * grow});
    }
    return points;
}

std::vector<Vec2> roundedRectPoints(const RoundedRectGeometry& g, float tolerance) {
    const PictureRect& r = g.rect;
    const float radius = g.cornerRadius;
    if (radius <= 0.0f)
        return {{r.minX, r.minY}, {r.maxX, r.minY}, {r.maxX, r.maxY}, {r.minX, r.maxY}};
    const Vec2 centers[4] = {{r.maxX - radius, r.minY + radius},
                             {r.maxX - radius, r.maxY - radius},
                             {r.minX + radius, r.maxY - radius},
                             {r.minX + radius, r.minY + radius}};
    const int segments = arcSegments(radius, kPi / 2, tolerance);
    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        const float start = -kPi / 2 + kPi / 2 * static_cast<float>(corner);
        for (int i = 0; i <= segments; ++i)
            points.push_back(centers[corner] +
                             fromAngle(start + kPi / 2 * static_cast<float>(i) / segments) *
                                 radius);
    }
    return points;
}

// The part of the line between `fromStart` along it and `fromEnd` before its
// end; empty when nothing is left.
std::vector<Vec2> trimmed(const std::vector<Vec2>& points, float fromStart, float fromEnd) {
    float total = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) total += (points[i] - points[i - 1]).length();
    const float begin = fromStart;
    const float end = total - fromEnd;
    if (end <= begin) return {};
    std::vector<Vec2> kept;
    float walked = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 a = points[i - 1];
        const Vec2 b = points[i];
        const float length = (b - a).length();
        const float next = walked + length;
        if (next > begin && walked < end && length > 0.0f) {
            if (kept.empty())
                kept.push_back(a + (b - a) * (std::max(begin - walked, 0.0f) / length));
            kept.push_back(a + (b - a) * (std::min(end - walked, length) / length));
        }
        walked = next;
    }
    return kept;
}

// Butt ends of an outline reach past the body by half the outline width.
std::vector<Vec2> extended(std::vector<Vec2> points, float by) {
    if (points.size() < 2) return points;
    const Vec2 startDir = points[0] - points[1];
    const Vec2 endDir = points.back() - points[points.size() - 2];
    points.front() += startDir * (by / startDir.length());
    points.back() += endDir * (by / endDir.length());
    return points;
}

void addPolyline(ShapeContours& out, const PictureShape& shape, const PolylineGeometry& line,
                 float tolerance) {
    const std::vector<Vec2> points = withoutRepeats(line.points, tolerance * 1e-3f, false);
    if (shape.fill) addStroke(out.fill, points, false, 0.5f * line.width, line.cap, tolerance);
    if (!shape.outline) return;
    const float half = 0.5f * shape.outline->width;
    const bool butt = line.cap == LineCap::Butt;
    addStroke(out.outline, butt ? extended(points, half) : points, false, 0.5f * line.width + half,
              line.cap, tolerance);
    if (line.width > shape.outline->width)
        addStroke(out.outlineHole, butt ? trimmed(points, half, half) : points, false,
                  0.5f * line.width - half, line.cap, tolerance);
}

struct ContourBuilder {
    ShapeContours& out;
    const PictureShape& shape;
    float tolerance;

    void addClosed(const std::vector<Vec2>& points) const {
        if (shape.fill) addClosedPolygon(out.fill, points);
        // A closed line has no ends, so the cap plays no part.
        if (shape.outline)
            addStroke(out.outline, points, true, 0.5f * shape.outline->width, LineCap::Butt,
                      tolerance);
    }
    void operator()(const PolygonGeometry& g) const { addClosed(g.points); }
    void operator()(const EllipseGeometry& g) const { addClosed(ellipsePoints(g, tolerance)); }
    void operator()(const RoundedRectGeometry& g) const {
        addClosed(roundedRectPoints(g, tolerance));
    }
    void operator()(const PolylineGeometry& g) const { addPolyline(out, shape, g, tolerance); }
};

}  // namespace

void ContourSet::closeContour() {
    const std::size_t begin = ends_.empty() ? 0 : ends_.back();
    if (points_.size() - begin < 3) {
        points_.resize(begin);
        return;
    }
    double twiceArea = 0.0;
    for (std::size_t i = begin, j = points_.size() - 1; i < points_.size(); j = i++)
        twiceArea += static_cast<double>(points_[j].x) * points_[i].y -
                     static_cast<double>(points_[i].x) * points_[j].y;
    if (twiceArea < 0.0)
        std::reverse(points_.begin() + static_cast<std::ptrdiff_t>(begin), points_.end());
    ends_.push_back(points_.size());
}

std::span<const Vec2> ContourSet::contour(std::size_t index) const {
    const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
    return {points_.data() + begin, ends_[index] - begin};
}

void ContourSet::transform(const PictureTransform& map) {
    for (Vec2& p : points_) p = map.apply(p);
}

ShapeContours shapeContours(const PictureShape& shape, const PictureTransform& toPixels) {
    ShapeContours contours;
    const float tolerance = kTolerancePx / toPixels.maxStretch();
    std::visit(ContourBuilder{contours, shape, tolerance}, shape.geometry);
    contours.fill.transform(toPixels);
    contours.outline.transform(toPixels);
    contours.outlineHole.transform(toPixels);
    return contours;
}

}  // namespace platform
