/*
 * Gathers the outermost shown canvases, sorts them, then walks each one's objects depth first and
 * reports them to the visitor. Nested canvases are reached only by that walk, so they get no
 * enterCanvas call and keep the outer canvas' mapping.
 */
#include "platform/ui/CanvasWalk.h"

#include <algorithm>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace platform {

namespace {

bool insideAnotherCanvas(const GameObject& object) {
    for (const GameObject* o = object.parent(); o; o = o->parent()) {
        if (o->getComponent<Canvas>()) return true;
    }
    return false;
}

void walk(GameObject& object, CanvasVisitor& visitor) {
    if (!object.activeSelf() || object.destroyed()) return;
    visitor.visit(object);
    const ScrollView* scroll = object.getComponent<ScrollView>();
    const RectTransform* area = scroll ? object.getComponent<RectTransform>() : nullptr;
    // Comes after visit(), so the container itself is not clipped, only its children. Without a
    // RectTransform there is no clip, and the same test below keeps enter and leave paired.
    if (area) visitor.enterClip(area->rect());
    // By index: a visit may add children (a widget building its parts).
    for (std::size_t i = 0; i < object.children().size(); ++i) walk(*object.children()[i], visitor);
    if (area) visitor.leaveClip();
}

}  // namespace

void walkCanvases(Scene& scene, CanvasVisitor& visitor) {
    std::vector<std::pair<int, Canvas*>> canvases;
    for (const auto& object : scene.objects()) {
        Canvas* canvas = object->getComponent<Canvas>();
        if (!canvas || object->destroyed() || !object->activeInHierarchy()) continue;
        if (insideAnotherCanvas(*object)) continue;
        canvases.emplace_back(canvas->sortingOrder, canvas);
    }
    // Stable, so canvases with equal sortingOrder keep the order of scene.objects().
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, canvas] : canvases) {
        visitor.enterCanvas(*canvas);
        walk(canvas->gameObject(), visitor);
    }
}

}  // namespace platform
