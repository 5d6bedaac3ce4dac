// A canvas (800 x 450 on the default 1280 x 720 screen) holding one joystick
// with its background and handle, for the joystick tests.
#pragma once

#include <string>

#include "platform/core/Scene.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace joystick_rig {

struct Parts {
    platform::RectTransform* area = nullptr;
    platform::RectTransform* background = nullptr;
    platform::RectTransform* handle = nullptr;
};

// The joystick's own rectangle, its stretched background and a handle inside.
// With no canvas the joystick sits at the scene root.
template <typename Kind>
Kind& buildStick(platform::Scene& scene, Parts& parts, bool inCanvas = true) {
    platform::GameObject* parent = nullptr;
    if (inCanvas) {
        parent = &scene.createObject("Canvas");
        parent->addComponent<platform::Canvas>();
    }
    platform::GameObject& stick = scene.createObject("Stick", parent);
    parts.area = &stick.addComponent<platform::RectTransform>();
    platform::GameObject& back = scene.createObject("Background", &stick);
    parts.background = &back.addComponent<platform::RectTransform>();
    platform::GameObject& knob = scene.createObject("Handle", &back);
    parts.handle = &knob.addComponent<platform::RectTransform>();
    parts.handle->sizeDelta = {80.0f, 80.0f};
    // Off centre, so that set-up visibly puts it back.
    parts.handle->anchorAt({0.0f, 0.0f});
    parts.handle->pivot = {0.0f, 1.0f};
    parts.handle->anchoredPosition = {13.0f, 7.0f};
    Kind& joystick = stick.addComponent<Kind>();
    joystick.background = parts.background;
    joystick.handle = parts.handle;
    return joystick;
}

inline platform::PointerEvent pointer(platform::PointerEvent::Action action, platform::Vec2 at,
                                      int id = 1) {
    return {id, action, at};
}
inline platform::PointerEvent down(platform::Vec2 at, int id = 1) {
    return pointer(platform::PointerEvent::Action::Down, at, id);
}
inline platform::PointerEvent move(platform::Vec2 at, int id = 1) {
    return pointer(platform::PointerEvent::Action::Move, at, id);
}
inline platform::PointerEvent up(platform::Vec2 at, int id = 1) {
    return pointer(platform::PointerEvent::Action::Up, at, id);
}

}  // namespace joystick_rig
