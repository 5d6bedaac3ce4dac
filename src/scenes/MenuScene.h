// "Menu": for now the title and a play button; the shop, settings and the
// rest of the menu come with their own work.
#pragma once

namespace platform {
class Scene;
}

namespace scenes {

void buildMenuScene(platform::Scene& scene);

}  // namespace scenes
