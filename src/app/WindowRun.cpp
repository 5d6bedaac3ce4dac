#include "app/WindowRun.h"

#include <SDL.h>

#include <iostream>

#include "app/GameSetup.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/PhysicsDebugView.h"

namespace app {

namespace {

constexpr int kStartWidth = 1280;
constexpr int kStartHeight = 720;

// Arrows or WASD steer player 1, IJKL player 2.
platform::Vec2 keyboardStick(const Uint8* keys, SDL_Scancode left, SDL_Scancode right,
                             SDL_Scancode up, SDL_Scancode down) {
    platform::Vec2 v{static_cast<float>(keys[right] - keys[left]),
                     static_cast<float>(keys[up] - keys[down])};
    const float length = v.length();
    return length > 1.0f ? v / length : v;
}

}  // namespace

int runWindowed(const Options& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "skylull: cannot start SDL video: " << SDL_GetError() << "\n";
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("Skylull", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kStartWidth,
                         kStartHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        std::cerr << "skylull: cannot open a window: " << SDL_GetError() << "\n";
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    int code = 0;
    {
        platform::Engine engine;
        if (!setUpGame(engine, options)) {
            std::cerr << "skylull: no scene named \"" << options.scene << "\"\n";
            code = 2;
        }
        bool running = code == 0;
        engine.inputPhase = [&] {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                if (event.type == SDL_QUIT) running = false;
                if (event.type == SDL_KEYDOWN && !event.key.repeat) {
                    if (event.key.keysym.sym == SDLK_F11) {
                        const bool full =
                            SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                        SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                    }
                    engine.input().pressKey(SDL_GetKeyName(event.key.keysym.sym));
                }
            }
            const Uint8* keys = SDL_GetKeyboardState(nullptr);
            const auto one = keyboardStick(keys, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT,
                                           SDL_SCANCODE_UP, SDL_SCANCODE_DOWN);
            const auto wasd =
                keyboardStick(keys, SDL_SCANCODE_A, SDL_SCANCODE_D, SDL_SCANCODE_W, SDL_SCANCODE_S);
            engine.input().setHeldStick(1, one.length() > 0.0f ? one : wasd);
            engine.input().setHeldStick(2, keyboardStick(keys, SDL_SCANCODE_J, SDL_SCANCODE_L,
                                                         SDL_SCANCODE_I, SDL_SCANCODE_K));
        };
        engine.drawPhase = [&] {
            int w = 0;
            int h = 0;
            SDL_GetRendererOutputSize(renderer, &w, &h);
            SDL_SetRenderDrawColor(renderer, 38, 64, 110, 255);
            SDL_RenderClear(renderer);
            if (engine.hasActiveScene()) {
                platform::drawPhysicsOutlines(renderer, engine.scene().physics().world(), {}, w, h);
            }
            SDL_RenderPresent(renderer);
        };
        Uint64 last = SDL_GetPerformanceCounter();
        for (std::uint64_t frame = 0; running; ++frame) {
            const Uint64 now = SDL_GetPerformanceCounter();
            const double seconds = static_cast<double>(now - last) / SDL_GetPerformanceFrequency();
            last = now;
            engine.runFrame(seconds);
            if (options.frames != 0 && frame + 1 >= options.frames) running = false;
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return code;
}

}  // namespace app
