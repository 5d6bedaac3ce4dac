// Every sound effect of the game, synthesised at start-up: short, bright and
// soft on the ears, since many play at once in a busy fight.
#pragma once

#include <string_view>

#include "platform/audio/AudioSource.h"

namespace art {

// The named effect: "click", "enter slomo", "exit slomo", "shot", "coin",
// "explosion1" .. "explosion4". Made once, then shared. An unknown name logs
// a warning and gives nullptr (a source ignores it).
platform::ClipRef sound(std::string_view name);

}  // namespace art
