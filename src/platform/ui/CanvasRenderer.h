// Draws the user interface of a scene over whatever the renderer holds: every
// shown canvas in sortingOrder, its widgets in hierarchy order (parents first,
// later siblings on top), canvas units scaled to the engine's screen size.
#pragma once

struct SDL_Renderer;

namespace platform {

class Scene;

void drawCanvas(SDL_Renderer* renderer, Scene& scene);

// Destroys the textures the canvas made on its renderer (texts and pictures).
// Call before destroying that renderer.
void releaseCanvasTextures();

}  // namespace platform
