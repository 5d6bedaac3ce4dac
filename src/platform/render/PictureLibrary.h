// Every picture of the game by name. Pictures are drawn in code and turned
// into a texture once per renderer, the first time something draws them.
// Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/Image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class PictureLibrary {
  public:
    // Built in: a white disc fading to transparent at its rim (particles) and
    // a small opaque white square (plain tinted quads).
    static constexpr std::string_view softDot = "soft dot";
    static constexpr std::string_view white = "white";

    static PictureLibrary& shared();

    // Holds the built-in pictures. Textures are never destroyed by the
    // destructor: they belong to their renderer, which may already be gone.
    PictureLibrary();
    PictureLibrary(const PictureLibrary&) = delete;
    PictureLibrary& operator=(const PictureLibrary&) = delete;

    // A picture made on first use by `make` (rasterising vector art). A name
    // already taken or an empty `make` logs a warning and changes nothing.
    void add(const std::string& name, std::function<Image()> make);
    bool has(std::string_view name) const;
    // The picture as an image (made once); nullptr for an unknown name or a
    // maker that gave an empty image (one warning per name either way).
    const Image* image(std::string_view name);
    // The picture's texture on `renderer` (made once, RGBA with alpha
    // blending, linear filtering except on the software renderer); nullptr,
    // with one warning per name, for an unknown name or a texture SDL would
    // not make.
    SDL_Texture* texture(SDL_Renderer* renderer, std::string_view name);
    // Width ÷ height of the picture (1 for unknown names).
    float aspect(std::string_view name);
    // Destroys every texture; call before their renderers are destroyed.
    // Images stay, so textures are remade on the next draw.
    void releaseTextures();
    // The same for the textures of one renderer only.
    void releaseTextures(SDL_Renderer* renderer);

  private:
    struct Entry {
        std::function<Image()> make;
        std::unique_ptr<Image> image;  // set once made
        bool made = false;
        // Per renderer; a null texture records a failure so it is not retried.
        std::vector<std::pair<SDL_Renderer*, SDL_Texture*>> textures;
    };

    Entry* find(std::string_view name);
    const Image* imageOf(Entry& entry, std::string_view name);
    void warnOnce(std::string_view name, const std::string& text);

    std::map<std::string, Entry, std::less<>> entries_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace platform
