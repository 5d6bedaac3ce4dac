// Draws a scene's world for one frame: clears to the main camera's
// background, then draws every shown sprite, trail and particle emitter
// through that camera, lower sortingOrder first and creation order among
// equals. Without a camera it clears to black and draws nothing. Keeps its
// working lists between frames; main thread only.
#pragma once

struct SDL_Renderer;

namespace platform {

class PictureTextures;
class Scene;

// `pictures` are the textures made on `renderer`, kept by its owner.
void drawWorld(SDL_Renderer* renderer, PictureTextures& pictures, Scene& scene);

}  // namespace platform
