// A scrolling container: its own rectangle is the viewport, `content` (a child
// RectTransform) moves inside it by dragging and by the mouse wheel, on the
// enabled axes. Content is kept from leaving the viewport: larger content
// always covers it, smaller content sits at its top-left. The canvas clips
// everything below the container to the viewport, for drawing and for hits.
// A vertical bar, when given, shows where the viewport is in the content and
// hides while everything fits; content that is one text can take that
// text's height once it has been drawn.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerTarget.h"

namespace platform {

class RectTransform;

class ScrollView : public Behaviour, public PointerTarget {
  public:
    SKYLULL_COMPONENT(ScrollView)

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    // Canvas units moved per wheel notch.
    float scrollSensitivity = 40.0f;
    // The thumb of a vertical scroll bar: its anchors are set to the part of
    // the content in view, along its parent (the track), which is shown only
    // while the content is taller than the viewport.
    Ref<RectTransform> verticalBar;
    // When set, the content's height follows the height its Text was last
    // drawn at (never less than the viewport's), so the view scrolls exactly
    // to the text's last line.
    bool fitContentToText = false;

    // Moves the content by `delta` canvas units on the enabled axes, then clamps.
    void scrollBy(Vec2 delta);
    // Puts the content back inside the viewport on the enabled axes (also done
    // every frame, after the updates, so content that grew or shrank follows).
    void clampContent();

    void lateUpdate() override;

    RectTransform* pointerArea() const override;
    bool acceptsPointer() const override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerDrag(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event, bool inside) override;
    // `delta` in wheel notches as SDL reports them: y > 0 away from the user
    // (shows what is above), x > 0 to the right (shows what is to the right).
    // A sideways-only container also takes the plain wheel, down going right.
    void onScroll(Vec2 delta) override;
    bool scrolls() const override { return true; }

  private:
    void fitToText();
    void placeBar();
    Vec2 masked(Vec2 v) const { return {horizontal ? v.x : 0.0f, vertical ? v.y : 0.0f}; }

    int dragPointer_ = -1;
    Vec2 dragFrom_;
    Vec2 contentFrom_;
};

}  // namespace platform
