#include "platform/render/SurfaceRegistry.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/SoftwareCompositor.h"

namespace platform {

namespace {

using Record = std::pair<SDL_Renderer*, SDL_Surface*>;

// A handful at most, so a list beats a map. Never freed, so targets that
// outlive static destruction can still remove themselves.
std::vector<Record>& records() {
    static auto* list = new std::vector<Record>();
    return *list;
}

}  // namespace

void SurfaceRegistry::add(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (renderer == nullptr || !SoftwareCompositor::accepts(surface)) {
        Log::warning(
            "SurfaceRegistry: needs a renderer and an unlocked ARGB8888 or XRGB8888 surface; not "
            "recorded");
        return;
    }
    remove(renderer);
    records().emplace_back(renderer, surface);
}

void SurfaceRegistry::remove(SDL_Renderer* renderer) {
    std::erase_if(records(), [renderer](const Record& r) { return r.first == renderer; });
}

SDL_Surface* SurfaceRegistry::surfaceOf(SDL_Renderer* renderer) {
    const auto& list = records();
    const auto it = std::find_if(list.begin(), list.end(),
                                 [renderer](const Record& r) { return r.first == renderer; });
    return it == list.end() ? nullptr : it->second;
}

}  // namespace platform
