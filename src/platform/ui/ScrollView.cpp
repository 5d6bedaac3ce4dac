/*
 * Scrolls by rewriting the content's anchoredPosition and then correcting it against the viewport.
 * A drag sets the position from where the press began, while the wheel adds steps to the current
 * one. Each frame the content is fitted to its text, then clamped, then the bar is placed, because
 * each step reads the rectangle the one before left.
 */
#include "platform/ui/ScrollView.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace platform {

void ScrollView::scrollBy(Vec2 delta) {
    if (RectTransform* c = content.get()) {
        c->anchoredPosition += masked(delta);
        clampContent();
    }
}

void ScrollView::clampContent() {
    RectTransform* c = content.get();
    const RectTransform* view = pointerArea();
    if (!c || !view) return;
    const Rect v = view->rect();
    const Rect r = c->rect();
    Vec2 shift;
    if (horizontal) {
        // With a viewport of 0..100, content at 10..210 shifts by -10 to close the gap on the
        // left, and content at -150..50 shifts by 50 to close the one on the right.
        if (r.width() <= v.width() || r.min.x > v.min.x) {
            shift.x = v.min.x - r.min.x;
        } else if (r.max.x < v.max.x) {
            shift.x = v.max.x - r.max.x;
        }
    }
    if (vertical) {
        // The y axis points up, so the top edge is max and content that fits is aligned there.
        if (r.height() <= v.height() || r.max.y < v.max.y) {
            shift.y = v.max.y - r.max.y;
        } else if (r.min.y > v.min.y) {
            shift.y = v.min.y - r.min.y;
        }
    }
    c->anchoredPosition += shift;
}

void ScrollView::lateUpdate() {
    fitToText();
    clampContent();
    placeBar();
}

void ScrollView::fitToText() {
    RectTransform* c = content.get();
    const RectTransform* view = pointerArea();
    if (!fitContentToText || !c || !view) return;
    const Text* text = c->gameObject().getComponent<Text>();
    // Until the text has been drawn its height is unknown, so the content keeps its size.
    if (!text || text->drawnHeight <= 0.0f) return;
    // The content's own height, whatever its anchors add to it.
    const float anchored = c->rect().height() - c->sizeDelta.y;
    // If the anchors already give 300 and the text needs 500, the delta becomes 200. A text of 120
    // in a viewport of 300 gives 0, which fills the viewport.
    c->sizeDelta.y = std::max(text->drawnHeight, view->rect().height()) - anchored;
}

void ScrollView::placeBar() {
    RectTransform* thumb = verticalBar.get();
    const RectTransform* c = content.get();
    const RectTransform* view = pointerArea();
    if (!thumb || !c || !view) return;
    const Rect v = view->rect();
    const Rect r = c->rect();
    // The half unit keeps tiny rounding differences from showing the bar.
    const bool scrolls = r.height() > v.height() + 0.5f;
    if (GameObject* track = thumb->gameObject().parent()) track->setActive(scrolls);
    if (!scrolls) return;
    // How far the content's top is above the viewport's, as a share of it.
    const float above = std::clamp((r.max.y - v.max.y) / r.height(), 0.0f, 1.0f);
    const float shown = v.height() / r.height();
    // Content 400 tall in a viewport of 100, with its top 100 above, gives above 0.25 and shown
    // 0.25, so the thumb spans 0.5 to 0.75 of the track.
    thumb->anchorMin = {0.0f, std::max(0.0f, 1.0f - above - shown)};
    thumb->anchorMax = {1.0f, 1.0f - above};
    thumb->sizeDelta = {0.0f, 0.0f};
    thumb->anchoredPosition = {};
}

RectTransform* ScrollView::pointerArea() const {
    return gameObject().getComponent<RectTransform>();
}

bool ScrollView::acceptsPointer() const {
    return enabled && gameObject().activeInHierarchy();
}

void ScrollView::onPointerDown(const PointerEvent& event) {
    const RectTransform* c = content.get();
    if (!c) return;
    // The newest press takes over; moves of an earlier finger are then ignored.
    dragPointer_ = event.id;
    dragFrom_ = event.position;
    contentFrom_ = c->anchoredPosition;
}

void ScrollView::onPointerDrag(const PointerEvent& event) {
    RectTransform* c = content.get();
    if (!c || event.id != dragPointer_) return;
    // Measured from the press, not the last move, so a finger that went 50 units past the end must
    // come back 50 before the content follows.
    const Vec2 moved = masked(event.position - dragFrom_);
    c->anchoredPosition = {horizontal ? contentFrom_.x + moved.x : c->anchoredPosition.x,
                           vertical ? contentFrom_.y + moved.y : c->anchoredPosition.y};
    clampContent();
}

void ScrollView::onPointerUp(const PointerEvent& event, bool) {
    if (event.id == dragPointer_) dragPointer_ = -1;
}

void ScrollView::onScroll(Vec2 delta) {
    // A plain wheel on a sideways list scrolls it sideways, down going right.
    if (horizontal && !vertical && delta.x == 0.0f) delta = {-delta.y, 0.0f};
    // Negated because the content moves against the view: one notch up at a sensitivity of 40
    // lowers the content by 40 and shows what is above.
    scrollBy(-delta * scrollSensitivity);
}

}  // namespace platform
