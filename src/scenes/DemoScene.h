// A small scene that exercises the engine until the game's own scenes exist:
// a flyer steered by player 1's stick, solid ground, rings to fly through and
// sparks that come and go on a timed sequence.
#pragma once

namespace platform {
class Scene;
}

namespace scenes {

void buildDemoScene(platform::Scene& scene);

}  // namespace scenes
