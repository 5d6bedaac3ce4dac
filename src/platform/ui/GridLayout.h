// Lays out the shown children of its object in a grid of equal cells, in rows
// from the top-left corner of its rectangle, in child order. Children keep
// their pivots; their anchors go to the top-left corner and their size to the
// cell. Runs every frame after the updates, and on demand with layout().
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace platform {

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class GridLayout : public Behaviour {
  public:
    SKYLULL_COMPONENT(GridLayout)

    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing;
    // Cells per row; 0: as many as fit in the width (at least one).
    int columns = 0;
    Padding padding;
    // Grow or shrink the own rectangle to hold every row (and, with a fixed
    // column count, every column), so a scrolling container sees its true size.
    // It grows and shrinks around its pivot (pivot y = 1 grows downwards).
    bool resizeToContent = false;

    void layout();
    void lateUpdate() override { layout(); }

    // Columns used for the current rectangle.
    int columnCount() const;

    void describe(Description& out) const override;
};

}  // namespace platform
