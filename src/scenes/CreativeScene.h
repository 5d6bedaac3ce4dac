// "Creative": the sandbox. The arcade sky, plane, missiles and enemy planes,
// all flying with the tuned values of the creative keys, a tuning panel
// (reached from its button, the game paused while it is open) whose sliders
// set those values, and a stats display of the live flight values.
#pragma once

namespace platform {
class Scene;
}

namespace scenes {

void buildCreativeScene(platform::Scene& scene);

}  // namespace scenes
