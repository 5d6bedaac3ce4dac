// Which renderers draw into a surface in memory that the game owns (the
// offscreen targets of headless runs and tests), so the world can write
// pictures into those pixels itself instead of asking SDL (see DrawBatch).
// Main thread only.
#pragma once

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

class SurfaceRegistry {
  public:
    // Records that `renderer` draws into `surface`, replacing an earlier
    // record for it. A null argument, or a surface SoftwareCompositor does
    // not accept, logs a warning and records nothing.
    static void add(SDL_Renderer* renderer, SDL_Surface* surface);
    // Call before the renderer or its surface goes. Unknown renderers are
    // ignored.
    static void remove(SDL_Renderer* renderer);
    // nullptr for a renderer that was not added.
    static SDL_Surface* surfaceOf(SDL_Renderer* renderer);
};

}  // namespace platform
