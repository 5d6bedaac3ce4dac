#include "progression/PlaneSelect.h"

#include "localization/I18nTextTranslator.h"
#include "progression/Picker.h"
#include "shared/PrefKeys.h"

namespace progression {
namespace keys = shared::keys;

namespace {
// The plane at each position; 0 and positions past the list name none.
const char* planeAt(int position) {
    constexpr const char* kPlanes[] = {"boost", "spike", "pulse"};
    return position >= 1 && position <= 3 ? kPlanes[position - 1] : nullptr;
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
    if (const char* plane = planeAt(read(prefs(), keys::planenum))) {
        write(prefs(), keys::Plane, plane);
    }
}

}  // namespace progression
