/*
 * Switches pages through the stored flag: changetosetting() only writes it, and update() reads it
 * each frame and shows one page while hiding the other.
 */
#include "menus/Settingsmenucontroller.h"

#include "platform/engine/Engine.h"
#include "shared/PrefKeys.h"
#include "shared/SceneNames.h"

namespace menus {

namespace keys = shared::keys;

void Settingsmenucontroller::update() {
    // Only the exact "true" opens the settings page.
    const bool atSettings = read(prefs(), keys::atsetting) == "true";
    platform::show(Settingmenu, atSettings);
    platform::show(Mainmenu, !atSettings);
}

void Settingsmenucontroller::changetosetting(bool tosetting) {
    write(prefs(), keys::atsetting, tosetting ? "true" : "false");
}

// The key comes from the caller, so it must match the name its reader uses.
void Settingsmenucontroller::setfloatstat(std::string_view playerprefkey, float value) {
    prefs().setFloat(playerprefkey, value);
}

void Settingsmenucontroller::returntogame() {
    engine().loadScene(shared::kSampleScene);
}

}  // namespace menus
