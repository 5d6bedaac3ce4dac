#include "progression/PlaneSelect.h"

#include <optional>
#include <string>
#include <vector>

#include "localization/I18nTextTranslator.h"
#include "platform/core/Log.h"
#include "progression/Picker.h"
#include "progression/ShopLayout.h"
#include "shared/PlaneCatalogue.h"
#include "shared/PrefKeys.h"

namespace progression {
namespace keys = shared::keys;

namespace {
// The picker offers the catalogue's first planes, one per position from 1.
constexpr int kPickerPlanes = 3;

// The plane at each position; 0 and positions past the picker's name none.
const shared::PlaneEntry* planeAt(int position) {
    const auto& planes = shared::planes();
    const bool known = position >= 1 && position <= kPickerPlanes &&
                       static_cast<std::size_t>(position) <= planes.size();
    return known ? &planes[static_cast<std::size_t>(position - 1)] : nullptr;
}

// The owned-skin flags of the plane at catalogue `index` in "BoughtPlanes"
// (empty when the stored list has no part for it).
std::string ownedFlags(const std::string& bought, std::size_t index) {
    const std::vector<std::string> parts = splitParts(bought);
    return index < parts.size() ? parts[index] : std::string();
}

bool ownsSkin(const std::string& flags, std::size_t skin) {
    return skin < flags.size() && flags[skin] == '1';
}
}  // namespace

void PlaneSelect::update() {
    if (buttontext) {
        if (auto* label = buttontext->getComponent<localization::I18nTextTranslator>()) {
            label->TextId = read(prefs(), keys::Plane);
        }
    }
}

void PlaneSelect::clickleft() {
    write(prefs(), keys::planenum, stepLeft(read(prefs(), keys::planenum), totalplanes));
}

void PlaneSelect::clickright() {
    write(prefs(), keys::planenum, stepRight(read(prefs(), keys::planenum), totalplanes));
}

void PlaneSelect::choose() {
    platform::PreferenceStore& store = prefs();
    const int position = read(store, keys::planenum);
    const shared::PlaneEntry* plane = planeAt(position);
    if (!plane) return;
    const std::string flags =
        ownedFlags(read(store, keys::BoughtPlanes), static_cast<std::size_t>(position - 1));
    // Choosing the plane already in use keeps the owned skin it flies with.
    const bool inUse = read(store, keys::Plane) == plane->name;
    const std::string current = read(store, keys::Skin);
    std::optional<std::size_t> skin;
    for (std::size_t k = 0; k < plane->skins.size(); ++k) {
        if (!ownsSkin(flags, k)) continue;
        if (!skin || (inUse && plane->skins[k].name == current)) skin = k;
    }
    if (!skin) {
        platform::Log::info("PlaneSelect: \"" + std::string(plane->name) +
                            "\" is not owned; the plane in use stays");
        return;
    }
    write(store, keys::Plane, std::string(plane->name));
    write(store, keys::Skin, std::string(plane->skins[*skin].name));
}

}  // namespace progression
