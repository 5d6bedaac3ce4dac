// Shared by the canvas tests: a canvas in a test scene, widgets placed by their
// lower-left corner and size in canvas units, pointer events, and an offscreen
// software renderer whose pixels the tests read.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"

namespace ui_test {

inline platform::GameObject& makeCanvas(platform::Scene& scene, int sortingOrder = 0,
                                        const std::string& name = "Canvas") {
    platform::GameObject& object = scene.createObject(name);
    object.addComponent<platform::Canvas>().sortingOrder = sortingOrder;
    return object;
}

// A widget whose rectangle is (corner, corner + size) inside its parent's.
inline platform::GameObject& makeWidget(platform::Scene& scene, const std::string& name,
                                        platform::GameObject& parent, platform::Vec2 corner,
                                        platform::Vec2 size) {
    platform::GameObject& object = scene.createObject(name, &parent);
    auto& rect = object.addComponent<platform::RectTransform>();
    rect.anchorAt({0.0f, 0.0f});
    rect.pivot = {0.0f, 0.0f};
    rect.anchoredPosition = corner;
    rect.sizeDelta = size;
    return object;
}

inline platform::RectTransform& rectOf(platform::GameObject& object) {
    return *object.getComponent<platform::RectTransform>();
}

inline platform::PointerEvent pointer(int id, platform::PointerEvent::Action action, float x,
                                      float y) {
    return {id, action, {x, y}};
}
inline platform::PointerEvent down(int id, float x, float y) {
    return pointer(id, platform::PointerEvent::Action::Down, x, y);
}
inline platform::PointerEvent move(int id, float x, float y) {
    return pointer(id, platform::PointerEvent::Action::Move, x, y);
}
inline platform::PointerEvent up(int id, float x, float y) {
    return pointer(id, platform::PointerEvent::Action::Up, x, y);
}

// A software renderer drawing into memory, the size of the engine's screen.
struct Offscreen {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;

    Offscreen(int width, int height) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
        clear();
    }
    ~Offscreen() {
        platform::releaseCanvasTextures();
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
        platform::drawCanvas(renderer, scene);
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
