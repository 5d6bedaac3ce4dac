// Every scene the game can load, registered on the engine by name.
#pragma once

#include "shared/SceneNames.h"

namespace platform {
class Engine;
}

namespace scenes {

// The scene a run opens when no --scene is given.
inline constexpr const char* kFirstScene = shared::kMenu.data();

void registerScenes(platform::Engine& engine);

}  // namespace scenes
