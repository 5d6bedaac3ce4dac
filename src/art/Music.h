// The music of each scene, composed in code: a short loop of chords, bass,
// arpeggio and (in play) drums that repeats without a seam.
#pragma once

#include <string_view>

#include "platform/audio/AudioSource.h"

namespace art {

// "menu", "arcade" or "creative"; made on first use (a fraction of a second),
// then shared. An unknown name logs a warning and gives nullptr.
platform::ClipRef music(std::string_view name);

}  // namespace art
