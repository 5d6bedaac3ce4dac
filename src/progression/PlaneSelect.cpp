#include "progression/PlaneSelect.h"

#include "localization/I18nTextTranslator.h"
#include "progression/Picker.h"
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
}  // namespace

void PlaneSelect::update() {
    if (buttontext) {
        if (auto* label = buttontext->getComponent<localization::I18nTextTranslator>()) {
            label->TextId = read(prefs(), keys::Plane);
        }
    }
    choose();
}

void PlaneSelect::clickleft() {
    write(prefs(), keys::planenum, stepLeft(read(prefs(), keys::planenum), totalplanes));
}

void PlaneSelect::clickright() {
    write(prefs(), keys::planenum, stepRight(read(prefs(), keys::planenum), totalplanes));
}

void PlaneSelect::choose() {
    if (const shared::PlaneEntry* plane = planeAt(read(prefs(), keys::planenum))) {
        write(prefs(), keys::Plane, plane->name);
    }
}

}  // namespace progression
