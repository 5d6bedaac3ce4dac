// "Menu": the title, the play button with its mode picker, the plane picker,
// the new-plane event panel, and the shop, settings, credits and gift pages.
#pragma once

namespace platform {
class Scene;
}

namespace scenes {

void buildMenuScene(platform::Scene& scene);

}  // namespace scenes
