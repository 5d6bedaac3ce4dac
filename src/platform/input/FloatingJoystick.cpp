#include "platform/input/FloatingJoystick.h"

#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

constexpr std::string_view kArcadeScene = "Arcade";
constexpr std::string_view kCreativeScene = "Creative";
constexpr std::string_view kLocalMultiplayerScene = "Local Multiplayer";

}  // namespace

void FloatingJoystick::continueGameJoystickReset() {
    joystickScriptRestart();
    applySceneVisibility();
}

void FloatingJoystick::start() {
    Joystick::start();
    applySceneVisibility();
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
    if (!isFinger(event.id)) return;
    applySceneVisibility();
    Joystick::onPointerUp(event, inside);
}

void FloatingJoystick::applySceneVisibility() {
    if (!background) return;
    const std::string_view scene = gameObject().scene().name();
    if (scene == kArcadeScene || scene == kCreativeScene) {
        background->gameObject().setActive(false);
    } else if (scene == kLocalMultiplayerScene) {
        background->gameObject().setActive(true);
    }
}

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
    const Vec2 reference{low.x + (high.x - low.x) * rect.pivot.x,
                         low.y + (high.y - low.y) * rect.pivot.y};
    rect.anchoredPosition = point - reference;
}

}  // namespace platform
