#include "scenes/SceneCatalog.h"

#include "platform/core/Engine.h"
#include "scenes/DemoScene.h"

namespace scenes {

void registerScenes(platform::Engine& engine) {
    engine.registerScene("Demo", buildDemoScene);
}

}  // namespace scenes
