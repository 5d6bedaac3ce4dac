/*
 * Keeps both volumes in the preference store: start() copies them to whichever sliders are set,
 * and the change methods write new values back.
 */
#include "menus/Settingscontroller.h"

#include "shared/PrefKeys.h"

namespace menus {

namespace keys = shared::keys;

void Settingscontroller::start() {
    if (bgm) bgm->setValue(read(prefs(), keys::bgmvolume));
    if (sfx) sfx->setValue(read(prefs(), keys::sfxvolume));
}

void Settingscontroller::changebgm(float volume) {
    write(prefs(), keys::bgmvolume, volume);
}

void Settingscontroller::changesfx(float volume) {
    write(prefs(), keys::sfxvolume, volume);
}

}  // namespace menus
