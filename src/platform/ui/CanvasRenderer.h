// Draws the user interface of a scene over whatever the renderer holds: every
// shown canvas in sortingOrder, its widgets in hierarchy order (parents first,
// later siblings on top), canvas units scaled to the engine's screen size.
#pragma once

struct SDL_Renderer;

namespace platform {

class PictureTextures;
class Scene;
class TextCache;

// `pictures` and `texts` are the caches of textures made on `renderer`, kept
// by its owner and released before the renderer goes.
void drawCanvas(SDL_Renderer* renderer, PictureTextures& pictures, TextCache& texts, Scene& scene);

}  // namespace platform
