/*
 * Works out a widget's rectangle by climbing the object tree on every call, with nothing cached,
 * so a changed anchor shows in the next call. rect() needs parentRect(), which calls rect() on the
 * nearest ancestor that has one, until a canvas ends the recursion. screenRect() then cuts the
 * result and turns it into pixels.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace platform {

Canvas* RectTransform::canvas() const {
    // Starts at the object itself, so the object carrying a canvas finds its own.
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        if (Canvas* c = o->getComponent<Canvas>()) return c;
    }
    return nullptr;
}

Rect RectTransform::parentRect() const {
    for (const GameObject* o = gameObject().parent(); o; o = o->parent()) {
        if (const auto* r = o->getComponent<RectTransform>()) return r->rect();
        if (const auto* c = o->getComponent<Canvas>()) return c->rect();
    }
    if (const auto* c = gameObject().getComponent<Canvas>()) return c->rect();
    return {};
}

Rect RectTransform::rect() const {
    // The object carrying the canvas is the canvas itself.
    if (const auto* c = gameObject().getComponent<Canvas>()) return c->rect();
    const Rect p = parentRect();
    const Vec2 span = p.size();
    const Vec2 lowAnchor{p.min.x + anchorMin.x * span.x, p.min.y + anchorMin.y * span.y};
    const Vec2 highAnchor{p.min.x + anchorMax.x * span.x, p.min.y + anchorMax.y * span.y};
    // With a parent 200 wide from 0, both anchors at 0.5, a delta of 100 and a centred pivot, the
    // span is 0, the size 100, the pivot lands on 100 and the rectangle runs from 50 to 150. With
    // anchors 0 and 1 and a delta of -20 it runs from 10 to 190.
    const Vec2 size = highAnchor - lowAnchor + sizeDelta;
    const Vec2 pivotAt{lowAnchor.x + (highAnchor.x - lowAnchor.x) * pivot.x + anchoredPosition.x,
                       lowAnchor.y + (highAnchor.y - lowAnchor.y) * pivot.y + anchoredPosition.y};
    const Vec2 min{pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y};
    return {min, min + size};
}

namespace {

Rect intersect(const Rect& a, const Rect& b) {
    const Vec2 min{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
    // Never below min, so rectangles that do not meet give an empty one, not an inverted one:
    // 0..10 and 20..30 give 20..20.
    const Vec2 max{std::max(min.x, std::min(a.max.x, b.max.x)),
                   std::max(min.y, std::min(a.max.y, b.max.y))};
    return {min, max};
}

}  // namespace

Rect RectTransform::screenRect() const {
    // A canvas inside another draws with the outer one's mapping.
    const Canvas* outer = nullptr;
    Rect visible = rect();
    // Climbs past the first canvas on purpose, so `outer` ends as the outermost one and every
    // scrolling container on the way cuts.
    for (const GameObject* o = gameObject().parent(); o; o = o->parent()) {
        if (o->getComponent<ScrollView>()) {
            if (const auto* area = o->getComponent<RectTransform>())
                visible = intersect(visible, area->rect());
        }
        if (const auto* c = o->getComponent<Canvas>()) outer = c;
    }
    if (const auto* own = gameObject().getComponent<Canvas>(); own && !outer) outer = own;
    if (!outer) return {};
    const Rect pixels = outer->toPixels(visible);
    // Each corner is rounded by itself, so widgets that share an edge also share its pixel:
    // 10.4..20.6 becomes 10..21.
    const auto whole = [](Vec2 v) { return Vec2{std::round(v.x), std::round(v.y)}; };
    return {whole(pixels.min), whole(pixels.max)};
}

void RectTransform::describe(Description& out) const {
    out.field("anchoredPosition", anchoredPosition);
    out.field("sizeDelta", sizeDelta);
    const Rect onScreen = screenRect();
    const Vec2 size = onScreen.size();
    out.field("screenRect", {static_cast<int>(onScreen.min.x), static_cast<int>(onScreen.min.y),
                             static_cast<int>(size.x), static_cast<int>(size.y)});
}

}  // namespace platform
