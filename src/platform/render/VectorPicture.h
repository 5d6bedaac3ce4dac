// A picture made of vector shapes, drawn in the order they were added, in
// picture units with y up (a plane is typically drawn in a box about 2 x 1
// around the origin). Built once in code, then rasterised into images.
//
//     VectorPicture pic;
//     pic.polygon({{-1, 0}, {1, 0.2f}, {1, -0.2f}})
//         .fill(Color::fromHex(0xffcc00))
//         .outline(dark, 0.04f);
//
// Shapes take the builder's current transform when they are added. A call with
// bad arguments logs a warning and changes nothing: a bad shape is not added
// (its editor then edits nothing), a bad style call keeps the previous style.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Paint.h"
#include "platform/render/PictureRect.h"
#include "platform/render/PictureTransform.h"

namespace platform {

enum class LineCap {
    Butt,   // the line stops square at its end points
    Round,  // a half disc closes each end
};

// Any simple polygon, convex or not; self-overlapping ones fill by the
// non-zero rule.
struct PolygonGeometry {
    std::vector<Vec2> points;
};

struct EllipseGeometry {
    Vec2 center;
    float radiusX = 0.0f;
    float radiusY = 0.0f;
};

// The corner radius is limited to half the shorter side.
struct RoundedRectGeometry {
    PictureRect rect;
    float cornerRadius = 0.0f;
};

// A thick line through the points, `width` across, with round joins. Its fill
// paints the line's body; its outline runs along the body's edge.
struct PolylineGeometry {
    std::vector<Vec2> points;
    float width = 0.0f;
    LineCap cap = LineCap::Round;
};

using ShapeGeometry =
    std::variant<PolygonGeometry, EllipseGeometry, RoundedRectGeometry, PolylineGeometry>;

// A band of `width` centred on the shape's edge, with round corners.
struct ShapeOutline {
    Paint paint;
    float width = 0.0f;
};

struct PictureShape {
    ShapeGeometry geometry;
    // From the shape's own units to picture units.
    PictureTransform transform;
    // Empty: the shape has only an outline.
    std::optional<Paint> fill = Color{0.0f, 0.0f, 0.0f, 1.0f};
    std::optional<ShapeOutline> outline;
    // Applies to fill and outline together, as if the shape were drawn alone
    // and then faded: an outline does not show the fill through it.
    float opacity = 1.0f;
};

class VectorPicture;

// Styles the shape just added. Cheap to copy; valid as long as its picture is.
class ShapeEditor {
  public:
    ShapeEditor& fill(const Paint& paint);
    ShapeEditor& noFill();
    ShapeEditor& outline(const Paint& paint, float width);
    // 0..1.
    ShapeEditor& opacity(float value);

    // False when the shape was rejected and this editor edits nothing.
    bool valid() const { return picture_ != nullptr; }

  private:
    friend class VectorPicture;
    ShapeEditor(VectorPicture* picture, std::size_t index) : picture_(picture), index_(index) {}
    PictureShape* shape() const;

    VectorPicture* picture_;
    std::size_t index_;
};

class VectorPicture {
  public:
    // At least three points.
    ShapeEditor polygon(std::vector<Vec2> points);
    // Positive radii.
    ShapeEditor circle(Vec2 center, float radius);
    ShapeEditor ellipse(Vec2 center, float radiusX, float radiusY);
    // A non-empty rectangle and a corner radius >= 0 (0 gives square corners).
    ShapeEditor roundedRect(PictureRect rect, float cornerRadius);
    // At least one point (a single point with round caps is a dot) and a
    // positive width.
    ShapeEditor polyline(std::vector<Vec2> points, float width, LineCap cap = LineCap::Round);

    // The transform stack: push() saves the current transform, pop() brings
    // the last saved one back. translate/rotate/scale act in the current
    // shape units, so later calls apply first (as when nesting drawings).
    void push();
    void pop();
    void translate(float x, float y);
    void rotate(float degrees);
    void scale(float sx, float sy);
    void scale(float s) { scale(s, s); }
    const PictureTransform& currentTransform() const { return current_; }

    const std::vector<PictureShape>& shapes() const { return shapes_; }

  private:
    friend class ShapeEditor;
    static ShapeEditor reject(std::string_view why);
    ShapeEditor add(ShapeGeometry geometry);
    void apply(const PictureTransform& local);

    std::vector<PictureShape> shapes_;
    PictureTransform current_;
    std::vector<PictureTransform> saved_;
};

}  // namespace platform
