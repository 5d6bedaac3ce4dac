// "Local Multiplayer": two planes on one fixed screen that wraps at its
// edges, each with its own stick, power button and slow-motion quota, out to
// shoot each other down.
#pragma once

#include "platform/core/Scene.h"

namespace scenes {

void buildLocalMultiplayerScene(platform::Scene& scene);

}  // namespace scenes
