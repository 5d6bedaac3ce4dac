#include "player/Audiocontroller.h"

#include "platform/core/Description.h"
#include "shared/PrefKeys.h"

namespace player {

namespace keys = shared::keys;

void Audiocontroller::update() {
    if (!audioSource) return;
    const platform::PreferenceStore& store = prefs();
    if (readFrom_ != &store || readAt_ != store.revision() || readBgm_ != isbgm) {
        storedVolume_ = read(store, isbgm ? keys::bgmvolume : keys::sfxvolume);
        readFrom_ = &store;
        readAt_ = store.revision();
        readBgm_ = isbgm;
    }
    audioSource->volume = storedVolume_ * defaultVolume;
}

void Audiocontroller::describe(platform::Description& out) const {
    out.field("isbgm", isbgm);
    out.field("defaultVolume", defaultVolume);
}

}  // namespace player
