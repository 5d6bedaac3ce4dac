// Shared by the canvas tests: a canvas in a test scene, widgets placed by their
// lower-left corner and size in canvas units, and pointer events. Needs no
// renderer (UiTestSupport.h adds the offscreen one).
#pragma once

#include <string>

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"

namespace ui_test {

inline platform::GameObject& makeCanvas(platform::Scene& scene, int sortingOrder = 0,
                                        const std::string& name = "Canvas") {
    platform::GameObject& object = scene.createObject(name);
    object.addComponent<platform::Canvas>().sortingOrder = sortingOrder;
    return object;
}

// A widget whose rectangle is (corner, corner + size) inside its parent's.
inline platform::GameObject& makeWidget(platform::Scene& scene, const std::string& name,
                                        platform::GameObject& parent, platform::Vec2 corner,
                                        platform::Vec2 size) {
    platform::GameObject& object = scene.createObject(name, &parent);
    auto& rect = object.addComponent<platform::RectTransform>();
    rect.anchorAt({0.0f, 0.0f});
    rect.pivot = {0.0f, 0.0f};
    rect.anchoredPosition = corner;
    rect.sizeDelta = size;
    return object;
}

inline platform::RectTransform& rectOf(platform::GameObject& object) {
    return *object.getComponent<platform::RectTransform>();
}

inline platform::PointerEvent pointer(int id, platform::PointerEvent::Action action, float x,
                                      float y) {
    return {id, action, {x, y}};
}
inline platform::PointerEvent down(int id, float x, float y) {
    return pointer(id, platform::PointerEvent::Action::Down, x, y);
}
inline platform::PointerEvent move(int id, float x, float y) {
    return pointer(id, platform::PointerEvent::Action::Move, x, y);
}
inline platform::PointerEvent up(int id, float x, float y) {
    return pointer(id, platform::PointerEvent::Action::Up, x, y);
}

}  // namespace ui_test
