// Draws one frame of the running game: the world through the camera, the
// canvases over it, and the developer's overlay on top.
#pragma once

struct SDL_Renderer;

namespace platform {
class Engine;
}

namespace app {

class DebugOverlay;

void drawFrame(SDL_Renderer* renderer, platform::Engine& engine, const DebugOverlay& overlay);

}  // namespace app
