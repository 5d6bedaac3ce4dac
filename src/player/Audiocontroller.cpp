#include "player/Audiocontroller.h"

#include "platform/core/Description.h"
#include "progression/PrefKeys.h"

namespace player {

using namespace progression;

void Audiocontroller::update() {
    if (!audioSource) return;
    audioSource->volume = read(prefs(), isbgm ? keys::bgmvolume : keys::sfxvolume) * defaultVolume;
}

void Audiocontroller::describe(platform::Description& out) const {
    out.field("isbgm", isbgm);
    out.field("defaultVolume", defaultVolume);
}

}  // namespace player
