#include "app/FrameDrawing.h"

#include "app/DebugOverlay.h"
#include "platform/engine/Engine.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/CanvasRenderer.h"

namespace app {

void drawFrame(SDL_Renderer* renderer, platform::Engine& engine, const DebugOverlay& overlay) {
    if (engine.hasActiveScene()) {
        platform::drawWorld(renderer, engine.scene());
        platform::drawCanvas(renderer, engine.scene());
    }
    overlay.draw(renderer, engine);
}

}  // namespace app
