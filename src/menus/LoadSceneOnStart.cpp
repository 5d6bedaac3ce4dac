/*
 * Hands its scene name to the engine once, in start(), and has no per-frame work.
 */
#include "menus/LoadSceneOnStart.h"

#include "platform/core/Description.h"
#include "platform/engine/Engine.h"

namespace menus {

void LoadSceneOnStart::start() {
    engine().loadScene(sceneName);
}

void LoadSceneOnStart::describe(platform::Description& out) const {
    out.field("sceneName", sceneName);
}

}  // namespace menus
