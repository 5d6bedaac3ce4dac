/*
 * Sets the source's volume every frame to the stored music or effects volume times defaultVolume:
 * a stored 0.5 with 0.8 gives 0.4.
 */
#include "player/Audiocontroller.h"

#include "platform/core/Description.h"
#include "shared/PrefKeys.h"

namespace player {

namespace keys = shared::keys;

void Audiocontroller::update() {
    if (!audioSource) return;
    audioSource->volume = read(prefs(), isbgm ? keys::bgmvolume : keys::sfxvolume) * defaultVolume;
}

void Audiocontroller::describe(platform::Description& out) const {
    out.field("isbgm", isbgm);
    out.field("defaultVolume", defaultVolume);
}

}  // namespace player
