// Draws the user interface of a scene over whatever the renderer holds: every
// shown canvas in sortingOrder, its widgets in hierarchy order (parents first,
// later siblings on top), canvas units scaled to the engine's screen size, and
// the focus rings over them all.
#pragma once

struct SDL_Renderer;

namespace platform {

struct CanvasCaches;
class Scene;

// `caches` hold what is made for `renderer`; see CanvasCaches.
void drawCanvas(SDL_Renderer* renderer, CanvasCaches& caches, Scene& scene);

}  // namespace platform
