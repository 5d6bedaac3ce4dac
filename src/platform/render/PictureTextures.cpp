#include "platform/render/PictureTextures.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/render/PictureLibrary.h"

namespace platform {

namespace {

// The software renderer (headless runs, tests) smooths filtered pictures by
// turning them in a separate pass that makes a frame several times slower;
// its pictures stay sharp instead. Graphics cards filter for free.
bool softwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // The flags are read only when the query succeeds; a failed query counts as a hardware
    // renderer and gets linear filtering.
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

PictureTextures::PictureTextures(PictureLibrary& library) : library_(library) {}

SDL_Texture* PictureTextures::texture(SDL_Renderer* renderer, std::string_view name) {
    if (renderer == nullptr) return nullptr;
    const auto known = textures_.find(name);
    if (known != textures_.end()) {
        // A null texture found here is returned as it is, which is what stops a failed upload from
        // being repeated every frame.
        for (const auto& [owner, texture] : known->second) {
            if (owner == renderer) return texture;
        }
    }
    SDL_Texture* texture = make(renderer, name);
    // make() does not touch textures_, so the iterator found before it is still valid.
    auto entry = known != textures_.end() ? known : textures_.emplace(name, Made{}).first;
    entry->second.emplace_back(renderer, texture);
    return texture;
}

SDL_Texture* PictureTextures::make(SDL_Renderer* renderer, std::string_view name) {
    const Image* picture = library_.image(name);
    if (picture == nullptr) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                          picture->width(), picture->height());
    if (texture != nullptr &&
        SDL_UpdateTexture(texture, nullptr, picture->data(), picture->pitch()) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (texture == nullptr) {
        if (!warned_.contains(name)) {
            warned_.emplace(name);
            Log::warning("PictureLibrary: no texture for \"" + std::string(name) +
                         "\": " + SDL_GetError());
        }
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const bool software = softwareRenderer(renderer);
    SDL_SetTextureScaleMode(texture, software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // A graphics card's renderer holds its own copy of the pixels and draws
    // only from the texture: the image would be a second copy of every picture
    // on screen. The software renderer composites straight from the images.
    if (!software) library_.release(name);
    return texture;
}

void PictureTextures::releaseTextures() {
    for (auto& [name, made] : textures_) {
        for (const auto& [owner, texture] : made) {
            if (texture != nullptr) SDL_DestroyTexture(texture);
        }
    }
    textures_.clear();
}

void PictureTextures::releaseTextures(SDL_Renderer* renderer) {
    for (auto& [name, made] : textures_) {
        // The predicate destroys a texture as it marks the pair for removal. The name may keep an
        // empty list, which texture() simply fills again.
        std::erase_if(made, [renderer](const auto& owned) {
            if (owned.first != renderer) return false;
            if (owned.second != nullptr) SDL_DestroyTexture(owned.second);
            return true;
        });
    }
}

}  // namespace platform
