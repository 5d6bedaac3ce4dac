/*
 * Finds which widget a pointer lands on and keeps the pointer tied to it until it lifts. A down
 * walks the scene's canvases, collects the widgets under the point and records the last one as a
 * capture under the pointer's id. Moves and ups then look up that capture by id, without a new hit
 * test. Positions are scaled by the factor of the canvas that was hit, which the capture keeps.
 * The target is fetched from its Ref at every event and checked for null before use.
 */
#include "platform/ui/PointerRouter.h"

#include "platform/ui/Canvas.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Services.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

struct Hit {
    Component* component = nullptr;
    PointerTarget* target = nullptr;
    float unitsPerPointerUnit = 1.0f;
};

// Every accepting widget under one point, in draw order (the last on top).
class HitCollector : public CanvasVisitor {
  public:
    explicit HitCollector(Vec2 point) : point_(point) {}

    void enterCanvas(const Canvas& canvas) override {
        // Kept for the visits that follow: the same point scales differently on each canvas, so
        // the factor is copied into each hit.
        worldCanvas_ = canvas.worldSpace;
        scale_ = canvas.unitsPerPointerUnit();
    }
    void visit(GameObject& object) override {
        // Nothing on a world-space canvas can be hit, nor anything clipped away at this point.
        if (!inside_.back() || worldCanvas_) return;
        for (const auto& c : object.components()) {
            auto* target = dynamic_cast<PointerTarget*>(c.get());
            if (!target || !target->acceptsPointer()) continue;
            const RectTransform* area = target->pointerArea();
            if (area && area->rect().contains(point_ * scale_))
                hits.push_back({c.get(), target, scale_});
        }
    }
    void enterClip(const Rect& r) override {
        // Combined with the enclosing state, so an inner clip cannot reopen what an outer one has
        // closed. The initial true means no clip, and each enterClip needs its leaveClip.
        inside_.push_back(inside_.back() && r.contains(point_ * scale_));
    }
    void leaveClip() override { inside_.pop_back(); }

    std::vector<Hit> hits;

  private:
    Vec2 point_;
    std::vector<bool> inside_{true};
    bool worldCanvas_ = false;
    float scale_ = 1.0f;
};

Hit topMost(Scene& scene, Vec2 point) {
    HitCollector collector(point);
    walkCanvases(scene, collector);
    return collector.hits.empty() ? Hit{} : collector.hits.back();
}

PointerTarget* asTarget(Component* c) {
    return dynamic_cast<PointerTarget*>(c);
}

// The nearest scrolling container holding `inner` (on its object or above).
Hit enclosingScroller(const Component& inner) {
    for (const GameObject* o = &inner.gameObject(); o; o = o->parent()) {
        for (const auto& c : o->components()) {
            auto* target = asTarget(c.get());
            // Leaving out `inner` keeps a widget from being handed its own drag.
            if (c.get() != &inner && target && target->scrolls() && target->acceptsPointer()) {
                // The scale stays at its default here; callers use only the component and the
                // target.
                return {c.get(), target};
            }
        }
    }
    return {};
}

}  // namespace

void PointerRouter::routePointers(Scene& scene, const std::vector<PointerEvent>& events) {
    scene.services().get<KeyboardFocus>().refresh();
    for (const PointerEvent& event : events) {
        switch (event.action) {
            case PointerEvent::Action::Down:
                down(scene, event);
                break;
            case PointerEvent::Action::Move:
                move(event);
                break;
            case PointerEvent::Action::Up:
                release(event, true);
                break;
        }
    }
}

void PointerRouter::down(Scene& scene, const PointerEvent& event) {
    // A down for a pointer still held means its up was lost: end that press
    // first, away from the widget, so it does not count as a click.
    if (captures_.contains(event.id))
        release({event.id, PointerEvent::Action::Up, event.position}, false);
    const Hit hit = topMost(scene, event.position);
    // Told of a miss too, with a null component.
    scene.services().get<KeyboardFocus>().pointerDown(hit.component);
    if (!hit.target) return;
    PointerEvent local = event;
    local.position = event.position * hit.unitsPerPointerUnit;
    // Recorded before onPointerDown, so capturedBy already names this widget inside that call. The
    // down is kept in canvas units, to measure the drag and to replay it on a handover.
    captures_[event.id] = Capture{Ref<Component>(hit.component), local, hit.unitsPerPointerUnit};
    hit.target->onPointerDown(local);
}

void PointerRouter::move(const PointerEvent& pointer) {
    auto it = captures_.find(pointer.id);
    if (it == captures_.end()) return;
    Capture& capture = it->second;
    PointerEvent event = pointer;
    event.position = pointer.position * capture.unitsPerPointerUnit;
    Component* component = capture.target.get();
    PointerTarget* target = asTarget(component);
    // The widget is gone: later moves and the up of this pointer find no capture and are ignored.
    if (!target) {
        captures_.erase(it);
        return;
    }
    // The distance is a straight line and must exceed the threshold: a move of (6, 8) is exactly
    // 10 and stays with the widget, (6, 9) is about 10.8 and goes over.
    if (!capture.handedOver && !target->drags() &&
        (event.position - capture.down.position).length() > kDragThreshold) {
        const Hit scroller = enclosingScroller(*component);
        if (scroller.target) {
            capture.handedOver = true;
            capture.target = Ref<Component>(scroller.component);
            // The first widget gets an up marked as outside, so its press is no click. The
            // container gets the original down, so the drag below covers the whole distance:
            // pressed at y 100 and now at 112, it sees 12 units.
            target->onPointerUp(event, false);
            scroller.target->onPointerDown(capture.down);
            target = scroller.target;
        }
    }
    target->onPointerDrag(event);
}

void PointerRouter::release(const PointerEvent& pointer, bool mayBeInside) {
    auto it = captures_.find(pointer.id);
    if (it == captures_.end()) return;
    Component* component = it->second.target.get();
    PointerEvent event = pointer;
    event.position = pointer.position * it->second.unitsPerPointerUnit;
    // Erased before the widget hears of the up, so capturedBy gives nullptr inside the handler.
    // The component and the scale must be read first, as this invalidates `it`.
    captures_.erase(it);
    PointerTarget* target = asTarget(component);
    if (!target) return;
    const RectTransform* area = target->pointerArea();
    target->onPointerUp(event, mayBeInside && area && area->rect().contains(event.position));
}

void PointerRouter::routeScroll(Scene& scene, Vec2 at, Vec2 delta) {
    // The wheel ignores captures and goes by what lies under the point now.
    const Hit hit = topMost(scene, at);
    if (!hit.target) return;
    const Hit scroller = hit.target->scrolls() ? hit : enclosingScroller(*hit.component);
    if (scroller.target) scroller.target->onScroll(delta);
}

Component* PointerRouter::capturedBy(int id) const {
    const auto it = captures_.find(id);
    return it == captures_.end() ? nullptr : it->second.target.get();
}

}  // namespace platform
