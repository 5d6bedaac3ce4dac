#include "platform/render/WorldDrawable.h"

#include <algorithm>
#include <unordered_map>

namespace platform {

namespace {

// Keyed by scene address: a scene detaches all its components before it is
// freed, so its entry is gone before the address can be reused. Never freed,
// so scenes that outlive static destruction can still detach.
std::unordered_map<const Scene*, std::vector<WorldDrawable*>>& lists() {
    static auto* byScene = new std::unordered_map<const Scene*, std::vector<WorldDrawable*>>();
    return *byScene;
}

}  // namespace

void DrawableRegistry::add(const Scene& scene, WorldDrawable& drawable) {
    lists()[&scene].push_back(&drawable);
}

void DrawableRegistry::remove(const Scene& scene, WorldDrawable& drawable) {
    const auto it = lists().find(&scene);
    if (it == lists().end()) return;
    std::erase(it->second, &drawable);
    if (it->second.empty()) lists().erase(it);
}

const std::vector<WorldDrawable*>& DrawableRegistry::of(const Scene& scene) {
    static const std::vector<WorldDrawable*> none;
    const auto it = lists().find(&scene);
    return it == lists().end() ? none : it->second;
}

}  // namespace platform
