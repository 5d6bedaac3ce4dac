// What the plane-drawing files share: a pen that inks shapes in a style's
// outline and see-through-ness, the body outlines, and colour shading.
// Internal to the plane pictures.
#pragma once

#include <vector>

#include "art/PlaneArt.h"
#include "platform/render/Paint.h"

namespace art::planes {

using platform::Paint;
using platform::ShapeEditor;
using platform::Vec2;
using platform::VectorPicture;

inline constexpr float kOutline = 0.035f;

Color darker(Color c, float amount);
Color lighter(Color c, float amount);

// The fuselage outline for a body kind, and where its top and bottom edges
// are, for seating canopies and parts.
class Hull {
  public:
    explicit Hull(PlaneStyle::Body body);
    const std::vector<Vec2>& outline() const { return outline_; }
    // Outside the body's length both read 0.
    float topAt(float x) const;
    float bottomAt(float x) const;

  private:
    float edgeAt(float x, bool top) const;

    std::vector<Vec2> outline_;
};

struct Pen {
    VectorPicture& pic;
    const PlaneStyle& style;
    const Hull& hull;
    // Applies to everything the pen draws.
    float opacity = 1.0f;

    // Filled, outlined in ink.
    ShapeEditor inked(ShapeEditor shape, const Paint& fill) const;
    // Filled only: paint on a surface.
    ShapeEditor flat(ShapeEditor shape, const Paint& fill) const;
    // A thin ink line (seams, mouths).
    ShapeEditor line(std::vector<Vec2> points, float width) const;
};

void drawWing(const Pen& pen, bool far);
void drawTail(const Pen& pen);
void drawDecal(const Pen& pen);
void drawNose(const Pen& pen);
// Parts sitting behind the body have their roots hidden by it.
bool partInFront(PlaneStyle::Part part);
void drawPart(const Pen& pen, PlaneStyle::Part part);

}  // namespace art::planes
