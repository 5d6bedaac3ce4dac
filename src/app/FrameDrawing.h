// Draws one frame of the running game: the world through the camera, the
// canvases over it, and the developer's overlay on top.
#pragma once

namespace platform {
class Engine;
class FrameTarget;
}  // namespace platform

namespace app {

class DebugOverlay;

void drawFrame(platform::FrameTarget& target, platform::Engine& engine,
               const DebugOverlay& overlay);

}  // namespace app
