// The textures made from the picture library's images: one per picture and
// renderer, made the first time something draws the picture there. It names
// SDL's types, so only the engine layer's drawing code includes it; game code
// sees pictures through PictureLibrary alone. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class PictureLibrary;

class PictureTextures {
  public:
    // Textures of `library`'s pictures; `library` must outlive this. Whoever
    // owns a renderer keeps these beside it and calls releaseTextures() before
    // destroying it, so a later renderer at the same address is never handed
    // dead textures. The destructor leaves them to their renderer, which may
    // already be gone.
    explicit PictureTextures(PictureLibrary& library);
    PictureTextures(const PictureTextures&) = delete;
    PictureTextures& operator=(const PictureTextures&) = delete;

    // The picture's texture on `renderer` (made once, RGBA with alpha
    // blending, linear filtering except on the software renderer); nullptr
    // for a null renderer, for a picture the library has no image of (it
    // warns), or, with one warning per name, for a texture SDL would not make.
    // Only the software renderer keeps the library's image of it: any other
    // holds the pixels in the texture, and the image is released.
    SDL_Texture* texture(SDL_Renderer* renderer, std::string_view name);
    // Destroys every texture; call before their renderers are destroyed.
    // Images stay, so textures are remade on the next draw.
    void releaseTextures();
    // The same for the textures of one renderer only.
    void releaseTextures(SDL_Renderer* renderer);

  private:
    // Per renderer; a null texture records a failure so it is not retried.
    using Made = std::vector<std::pair<SDL_Renderer*, SDL_Texture*>>;

    SDL_Texture* make(SDL_Renderer* renderer, std::string_view name);

    PictureLibrary& library_;
    std::map<std::string, Made, std::less<>> textures_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace platform
