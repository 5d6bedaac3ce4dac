#include "platform/render/WorldDrawable.h"

#include <algorithm>
#include <unordered_map>

namespace platform {

namespace {

// One scene's drawables in creation order. A removal leaves a hole, closed up
// at the next read or once holes outnumber the living (runs that never draw
// read nothing), so a crowd dying in one frame costs each drawable a
// constant, not a search of everything still alive.
struct SceneDrawables {
    std::vector<WorldDrawable*> inOrder;
    std::unordered_map<const WorldDrawable*, std::size_t> slotOf;
    std::size_t holes = 0;

    void closeHoles() {
        if (holes == 0) return;
        std::erase(inOrder, nullptr);
        for (std::size_t i = 0; i < inOrder.size(); ++i) slotOf[inOrder[i]] = i;
        holes = 0;
    }
};

// Keyed by scene address: a scene detaches all its components before it is
// freed, so its entry is gone before the address can be reused. Never freed,
// so scenes that outlive static destruction can still detach.
std::unordered_map<const Scene*, SceneDrawables>& lists() {
    static auto* byScene = new std::unordered_map<const Scene*, SceneDrawables>();
    return *byScene;
}

}  // namespace

void DrawableRegistry::add(const Scene& scene, WorldDrawable& drawable) {
    SceneDrawables& list = lists()[&scene];
    list.slotOf[&drawable] = list.inOrder.size();
    list.inOrder.push_back(&drawable);
}

void DrawableRegistry::remove(const Scene& scene, WorldDrawable& drawable) {
    const auto it = lists().find(&scene);
    if (it == lists().end()) return;
    SceneDrawables& list = it->second;
    const auto slot = list.slotOf.find(&drawable);
    if (slot == list.slotOf.end()) return;
    list.inOrder[slot->second] = nullptr;
    list.slotOf.erase(slot);
    ++list.holes;
    if (list.slotOf.empty()) {
        lists().erase(it);
    } else if (list.holes > list.slotOf.size()) {
        list.closeHoles();
    }
}

const std::vector<WorldDrawable*>& DrawableRegistry::of(const Scene& scene) {
    static const std::vector<WorldDrawable*> none;
    const auto it = lists().find(&scene);
    if (it == lists().end()) return none;
    it->second.closeHoles();
    return it->second.inOrder;
}

}  // namespace platform
