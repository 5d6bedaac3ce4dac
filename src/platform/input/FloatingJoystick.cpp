/*
 * Adds a background that follows the touch to the plain joystick. A press that passes claimFinger
 * moves the background there and activates it before dragTo gets the same point; lifting that
 * finger restores the resting visibility, then passes the event on to Joystick. Moving and showing
 * are skipped when there is no background.
 */
#include "platform/input/FloatingJoystick.h"

#include <string_view>
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void FloatingJoystick::continueGameJoystickReset() {
    joystickScriptRestart();
    applyRestingVisibility();
}

void FloatingJoystick::start() {
    Joystick::start();
    applyRestingVisibility();
}

void FloatingJoystick::onPointerDown(const PointerEvent& event) {
    if (!claimFinger(event.id)) return;
    if (background) {
        moveBackgroundTo(event.position);
        background->gameObject().setActive(true);
    }
    warnIfBackgroundHasNoSize();
    dragTo(event.position);
}

void FloatingJoystick::onPointerUp(const PointerEvent& event, bool inside) {
    // Another finger's lift must not hide the background while the stick is still held.
    if (!isFinger(event.id)) return;
    applyRestingVisibility();
    Joystick::onPointerUp(event, inside);
}

void FloatingJoystick::applyRestingVisibility() {
    if (!background || backgroundAtRest == BackgroundAtRest::AsBuilt) return;
    background->gameObject().setActive(backgroundAtRest == BackgroundAtRest::Shown);
}

// Dereferences background, so the caller checks it first.
void FloatingJoystick::moveBackgroundTo(Vec2 point) {
    // The inverse of RectTransform::rect() for the pivot: the anchored
    // position is measured from the point between the anchors at the pivot.
    RectTransform& rect = *background;
    const Rect parent = rect.parentRect();
    const Vec2 span = parent.size();
    const Vec2 low{parent.min.x + rect.anchorMin.x * span.x,
                   parent.min.y + rect.anchorMin.y * span.y};
    const Vec2 high{parent.min.x + rect.anchorMax.x * span.x,
                    parent.min.y + rect.anchorMax.y * span.y};
    // With a parent from 0 to 200, anchors 0 and 1 and pivot 0.5, the reference is 100, so a touch
    // at 130 gives an anchored position of 30.
    const Vec2 reference{low.x + (high.x - low.x) * rect.pivot.x,
                         low.y + (high.y - low.y) * rect.pivot.y};
    rect.anchoredPosition = point - reference;
}

}  // namespace platform
