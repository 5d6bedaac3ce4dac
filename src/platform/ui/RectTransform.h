// Where a widget sits: anchors on the parent's rectangle (0..1 on each axis),
// a pivot inside its own rectangle, an anchored position of the pivot from
// the anchor point, and a size added to the anchors' span. The parent is the
// nearest object above with a RectTransform, or the Canvas.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Rect.h"

namespace platform {

class Canvas;

class RectTransform : public Component {
  public:
    SKYLULL_COMPONENT(RectTransform)

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100.0f, 100.0f};

    // This widget's rectangle in canvas units.
    Rect rect() const;
    // The rectangle it is laid out in (the parent widget's, or the canvas').
    Rect parentRect() const;
    // The canvas it belongs to, or nullptr when there is none above it.
    Canvas* canvas() const;
    // The part of it that can be seen on the screen, in whole pixels from the
    // top-left corner (y down; `min` the top-left corner): its rectangle as
    // its canvas draws it, cut by the scrolling containers around it. Empty
    // (min == max) when nothing of it shows, or when it has no canvas.
    Rect screenRect() const;

    // Anchors and pivot for common placements.
    void anchorAt(Vec2 anchor) { anchorMin = anchorMax = anchor; }
    void stretch() {
        anchorMin = {0.0f, 0.0f};
        anchorMax = {1.0f, 1.0f};
        sizeDelta = {0.0f, 0.0f};
    }

    void describe(Description& out) const override;
};

}  // namespace platform
