#include "platform/ui/RectTransform.h"

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

Canvas* RectTransform::canvas() const {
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
    const Vec2 size = highAnchor - lowAnchor + sizeDelta;
    const Vec2 pivotAt{lowAnchor.x + (highAnchor.x - lowAnchor.x) * pivot.x + anchoredPosition.x,
                       lowAnchor.y + (highAnchor.y - lowAnchor.y) * pivot.y + anchoredPosition.y};
    const Vec2 min{pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y};
    return {min, min + size};
}

void RectTransform::describe(Description& out) const {
    out.field("anchoredPosition", anchoredPosition);
    out.field("sizeDelta", sizeDelta);
}

}  // namespace platform
