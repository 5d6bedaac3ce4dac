// Every scene the game can load, registered on the engine by name.
#pragma once

namespace platform {
class Engine;
}

namespace scenes {

// The scene a windowed run opens when no --scene is given (the menu, once it
// exists, will take over).
inline constexpr const char* kFirstScene = "Arcade";

void registerScenes(platform::Engine& engine);

}  // namespace scenes
