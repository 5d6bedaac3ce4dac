// Turns one picture shape into closed polygons in pixel space, ready for
// coverage accumulation. Curves are cut finely enough to stay within a tenth of
// a pixel of the true edge at the target size; thick lines and outlines become
// unions of pieces that all wind the same way, so the non-zero rule merges them
// without holes.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/PictureTransform.h"
#include "platform/render/VectorPicture.h"

namespace platform {

// Closed polygons stored back to back. Every contour has at least three points
// and winds counter-clockwise in the units it was built in.
class ContourSet {
  public:
    void addPoint(Vec2 p) { points_.push_back(p); }
    // Ends the contour made of the points added since the last close. One of
    // fewer than three points is dropped.
    void closeContour();

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::span<const Vec2> contour(std::size_t index) const;
    const std::vector<Vec2>& allPoints() const { return points_; }

    void transform(const PictureTransform& map);

  private:
    std::vector<Vec2> points_;
    std::vector<std::size_t> ends_;
};

struct ShapeContours {
    ContourSet fill;
    // The outline covers the union of `outline` minus the union of `outlineHole`
    // (only thick lines need a hole: their outline hugs the body's edge).
    ContourSet outline;
    ContourSet outlineHole;
};

// `toPixels` maps the shape's own units to pixels (the shape's transform
// already folded in); it must be invertible.
ShapeContours shapeContours(const PictureShape& shape, const PictureTransform& toPixels);

}  // namespace platform
