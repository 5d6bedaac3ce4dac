#include "platform/render/Screenshot.h"

#include <SDL.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/render/PictureTextures.h"
#include "platform/render/PngFile.h"
#include "platform/render/SurfaceRegistry.h"

namespace platform {

bool saveRendererPng(SDL_Renderer* renderer, const std::filesystem::path& path) {
    const std::string where = "Screenshot " + path.string() + ": ";
    if (renderer == nullptr) {
        Log::error(where + "no renderer");
        return false;
    }
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width < 1 || height < 1) {
        Log::error(where + "no output size: " + SDL_GetError());
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::error(where + "no surface: " + SDL_GetError());
        return false;
    }
    bool saved = false;
    std::string error;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                             surface->pitch) != 0) {
        Log::error(where + "cannot read the pixels: " + SDL_GetError());
    } else if (!writePng(surface, path.string(), error)) {
        Log::error(where + "cannot write the file: " + error);
    } else {
        saved = true;
    }
    SDL_FreeSurface(surface);
    return saved;
}

OffscreenTarget::OffscreenTarget(int width, int height) {
    if (width < 1 || height < 1 || width > maxSide || height > maxSide) {
        Log::error("OffscreenTarget: size " + std::to_string(width) + "x" + std::to_string(height) +
                   " outside 1.." + std::to_string(maxSide));
        return;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ != nullptr) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Also catches a failed surface, since the renderer then stays null. The error is logged
    // before the cleanup can change it.
    if (renderer_ == nullptr) {
        Log::error(std::string("OffscreenTarget: no software renderer: ") + SDL_GetError());
        if (surface_ != nullptr) SDL_FreeSurface(surface_);
        surface_ = nullptr;
        return;
    }
    width_ = width;
    height_ = height;
    SurfaceRegistry::add(renderer_, surface_);
}

OffscreenTarget::~OffscreenTarget() {
    if (renderer_ != nullptr) {
        // Order matters: the registry entry goes while both pointers are valid, and textures go
        // now because members are destroyed only after this body, when their renderer would be
        // gone. The surface outlives the renderer drawing into it.
        SurfaceRegistry::remove(renderer_);
        pictures_.releaseTextures();
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

void OffscreenTarget::flush() {
    if (renderer_ != nullptr) SDL_RenderFlush(renderer_);
}

bool OffscreenTarget::savePng(const std::filesystem::path& path) {
    flush();
    // An invalid target needs no check here: the null renderer is logged there and gives false.
    return saveRendererPng(renderer_, path);
}

Rgba8 OffscreenTarget::pixel(int x, int y) {
    if (renderer_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_) {
        Log::warning("OffscreenTarget: pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                     ") is outside the target");
        return {};
    }
    flush();
    // Pitch counts bytes, padding included: with a pitch of 5120, pixel (3, 2) starts at byte 2 *
    // 5120 + 3 * 4 = 10252.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) +
                      static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    Uint32 value = 0;
    SDL_memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof value);
    Rgba8 out;
    SDL_GetRGBA(value, surface_->format, &out.r, &out.g, &out.b, &out.a);
    return out;
}

}  // namespace platform
