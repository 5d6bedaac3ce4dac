// "Arcade": the main mode. The player's plane over an endless sky, the
// camera and music that follow it, and the in-play interface.
#pragma once

namespace platform {
class Scene;
}

namespace scenes {

void buildArcadeScene(platform::Scene& scene);

}  // namespace scenes
