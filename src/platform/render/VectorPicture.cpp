/*
 * Builds a list of shapes through chained calls. A shape call checks its arguments, then ends in
 * add(), which stores the geometry with the current transform and returns an editor for it, or in
 * reject(), which logs and returns an editor bound to no picture. Style calls write into the
 * stored shape through that editor. Transform calls change only what later shapes receive.
 */
#include "platform/render/VectorPicture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace platform {

namespace {

bool finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

bool allFinite(const std::vector<Vec2>& points) {
    return std::all_of(points.begin(), points.end(), finite);
}

// NaN and infinity fail as well as zero and negative values, so one test covers radii and widths.
bool positive(float v) {
    return std::isfinite(v) && v > 0.0f;
}

}  // namespace

// Looked up by index on each call, because adding another shape can reallocate shapes_ and would
// leave a stored pointer dangling.
PictureShape* ShapeEditor::shape() const {
    return picture_ != nullptr ? &picture_->shapes_[index_] : nullptr;
}

ShapeEditor& ShapeEditor::fill(const Paint& paint) {
    PictureShape* target = shape();
    if (target == nullptr) return *this;
    if (auto problem = paintProblem(paint)) {
        Log::warning("VectorPicture: fill ignored, " + *problem);
        return *this;
    }
    target->fill = paint;
    return *this;
}

ShapeEditor& ShapeEditor::noFill() {
    if (PictureShape* target = shape()) target->fill.reset();
    return *this;
}

ShapeEditor& ShapeEditor::outline(const Paint& paint, float width) {
    PictureShape* target = shape();
    if (target == nullptr) return *this;
    if (auto problem = paintProblem(paint)) {
        Log::warning("VectorPicture: outline ignored, " + *problem);
        return *this;
    }
    // Both checks come before the assignment, so a good paint with a bad width leaves the earlier
    // outline whole.
    if (!positive(width)) {
        Log::warning("VectorPicture: outline ignored, its width must be positive");
        return *this;
    }
    target->outline = ShapeOutline{paint, width};
    return *this;
}

ShapeEditor& ShapeEditor::opacity(float value) {
    PictureShape* target = shape();
    if (target == nullptr) return *this;
    if (!std::isfinite(value) || value < 0.0f || value > 1.0f) {
        Log::warning("VectorPicture: opacity ignored, it must lie in 0..1");
        return *this;
    }
    target->opacity = value;
    return *this;
}

// The null picture makes shape() return null, so style calls chained onto a rejected shape do
// nothing and need no check by the caller.
ShapeEditor VectorPicture::reject(std::string_view why) {
    Log::warning(std::string("VectorPicture: ") + std::string(why) + "; shape not added");
    return ShapeEditor(nullptr, 0);
}

// The transform is copied here, so later translate, rotate, scale or pop calls do not move this
// shape. The index is taken after the push, when the new shape is the last one.
ShapeEditor VectorPicture::add(ShapeGeometry geometry) {
    PictureShape shape;
    shape.geometry = std::move(geometry);
    shape.transform = current_;
    shapes_.push_back(std::move(shape));
    return ShapeEditor(this, shapes_.size() - 1);
}

ShapeEditor VectorPicture::polygon(std::vector<Vec2> points) {
    if (points.size() < 3) return reject("a polygon needs at least three points");
    if (!allFinite(points)) return reject("polygon points must be finite");
    return add(PolygonGeometry{std::move(points)});
}

ShapeEditor VectorPicture::circle(Vec2 center, float radius) {
    return ellipse(center, radius, radius);
}

ShapeEditor VectorPicture::ellipse(Vec2 center, float radiusX, float radiusY) {
    if (!finite(center)) return reject("an ellipse centre must be finite");
    if (!positive(radiusX) || !positive(radiusY)) return reject("radii must be positive");
    return add(EllipseGeometry{center, radiusX, radiusY});
}

ShapeEditor VectorPicture::roundedRect(PictureRect rect, float cornerRadius) {
    if (!rect.valid()) return reject("a rectangle needs finite bounds with min < max");
    if (!std::isfinite(cornerRadius) || cornerRadius < 0.0f)
        return reject("a corner radius must be zero or positive");
    // Beyond half the shorter side, opposite corners would overlap. A 4 by 2 rectangle with radius
    // 3 gets min(3, 1) = 1, which makes its short ends half circles.
    const float limit = 0.5f * std::min(rect.width(), rect.height());
    return add(RoundedRectGeometry{rect, std::min(cornerRadius, limit)});
}

ShapeEditor VectorPicture::polyline(std::vector<Vec2> points, float width, LineCap cap) {
    if (points.empty()) return reject("a polyline needs at least one point");
    if (!allFinite(points)) return reject("polyline points must be finite");
    if (!positive(width)) return reject("a polyline width must be positive");
    return add(PolylineGeometry{std::move(points), width, cap});
}

void VectorPicture::push() {
    saved_.push_back(current_);
}

void VectorPicture::pop() {
    if (saved_.empty()) {
        Log::warning("VectorPicture: pop() without a matching push(); transform kept");
        return;
    }
    // Copied out before pop_back() destroys the saved entry.
    current_ = saved_.back();
    saved_.pop_back();
}

// The new step goes on the right, so it acts on a point before the earlier ones. After
// translate(10, 0) and then scale(2, 2), the point (1, 0) is first scaled to (2, 0) and then moved
// to (12, 0).
void VectorPicture::apply(const PictureTransform& local) {
    current_ = current_ * local;
}

void VectorPicture::translate(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        Log::warning("VectorPicture: translate ignored, offsets must be finite");
        return;
    }
    apply(PictureTransform::translation(x, y));
}

void VectorPicture::rotate(float degrees) {
    if (!std::isfinite(degrees)) {
        Log::warning("VectorPicture: rotate ignored, the angle must be finite");
        return;
    }
    apply(PictureTransform::rotation(degrees));
}

void VectorPicture::scale(float sx, float sy) {
    if (!std::isfinite(sx) || !std::isfinite(sy)) {
        Log::warning("VectorPicture: scale ignored, factors must be finite");
        return;
    }
    apply(PictureTransform::scaling(sx, sy));
}

}  // namespace platform
