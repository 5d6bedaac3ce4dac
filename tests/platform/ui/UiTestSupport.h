// Shared by the canvas tests: the widgets of UiWidgets.h and an offscreen
// software renderer whose pixels the tests read.
#pragma once

#include <SDL.h>

#include <functional>

#include "platform/core/Scene.h"
#include "platform/render/PictureLibrary.h"
#include "platform/ui/CanvasCaches.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/UiWidgets.h"

namespace ui_test {

// A software renderer drawing into memory, the size of the engine's screen,
// with the canvas' textures made on it.
struct Offscreen {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    platform::CanvasCaches caches{platform::PictureLibrary::shared()};

    Offscreen(int width, int height) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
        clear();
    }
    ~Offscreen() {
        caches.releaseTextures();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    void clear() {
        if (!renderer) return;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    void draw(platform::Scene& scene) {
        clear();
        platform::drawCanvas(renderer, caches, scene);
        SDL_RenderFlush(renderer);
    }
    SDL_Color pixel(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // Pixels in [x0, x1) x [y0, y1) (pixel coordinates, y down) for which `test` holds.
    int count(int x0, int y0, int x1, int y1, const std::function<bool(SDL_Color)>& test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) n += test(pixel(x, y)) ? 1 : 0;
        }
        return n;
    }
};

inline bool lit(SDL_Color c) {
    return c.r > 60 || c.g > 60 || c.b > 60;
}

}  // namespace ui_test
