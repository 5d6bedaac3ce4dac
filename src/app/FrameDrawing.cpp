/*
 * Draws the active scene, if there is one, and then the overlay, which comes last to lie on top.
 */
#include "app/FrameDrawing.h"

#include "app/DebugOverlay.h"
#include "platform/engine/Engine.h"
#include "platform/window/FrameTarget.h"

namespace app {

void drawFrame(platform::FrameTarget& target, platform::Engine& engine,
               const DebugOverlay& overlay) {
    if (engine.hasActiveScene()) target.drawScene(engine.scene());
    overlay.draw(target, engine);
}

}  // namespace app
