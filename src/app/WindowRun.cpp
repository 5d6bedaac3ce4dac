#include "app/WindowRun.h"

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <iostream>
#include <span>

#include "app/DebugOverlay.h"
#include "app/FrameDrawing.h"
#include "app/GameSetup.h"
#include "app/InputRouting.h"
#include "platform/core/Log.h"
#include "platform/device/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputDevices.h"
#include "platform/input/PointerMapping.h"
#include "platform/render/PictureLibrary.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/KeyboardFocus.h"

namespace app {

namespace {

constexpr int kStartWidth = 1280;
constexpr int kStartHeight = 720;

// "screenshot-20261222-213005.png" in the player's data folder.
std::filesystem::path screenshotPath() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    std::strftime(name, sizeof name, "screenshot-%Y%m%d-%H%M%S.png", &local);
    return platform::userDataDir() / name;
}

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;

    bool open() {
        window =
            SDL_CreateWindow("Skylull", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kStartWidth,
                             kStartHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) return false;
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // No graphics driver: the software renderer still plays the game.
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (renderer) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return renderer != nullptr;
    }
    ~Window() {
        platform::releaseCanvasTextures();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
    // The first plane as the window's icon, once the pictures are registered.
    void setIcon() const {
        const platform::Image* plane = platform::PictureLibrary::shared().image("plane/boost");
        if (!plane || plane->empty()) return;
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint8_t*>(plane->data()), plane->width(), plane->height(), 32,
            plane->pitch(), SDL_PIXELFORMAT_RGBA32);
        if (!icon) return;
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
    void toggleFullscreen() const {
        const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
};

// The keys the window handles itself; true when `event` was one of them.
bool windowKey(const SDL_Event& event, const Window& window, bool& screenshotAsked) {
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    switch (event.key.keysym.sym) {
        case SDLK_F11:
            window.toggleFullscreen();
            return true;
        case SDLK_F12:
            screenshotAsked = true;
            return true;
        default:
            return false;
    }
}

// Typing into the focused text field.
void textEntry(const SDL_Event& event) {
    auto& focus = platform::KeyboardFocus::shared();
    if (event.type == SDL_TEXTINPUT) focus.typeText(event.text.text);
    if (event.type != SDL_KEYDOWN || !focus.wantsTextInput()) return;
    const SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_BACKSPACE) focus.backspace();
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) focus.enter();
    if (key == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) focus.paste();
}

}  // namespace

int runWindowed(const Options& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "skylull: cannot start SDL video: " << SDL_GetError() << "\n";
        return 1;
    }
    int code = 0;
    {
        Window window;
        if (!window.open()) {
            std::cerr << "skylull: cannot open a window: " << SDL_GetError() << "\n";
            SDL_Quit();
            return 1;
        }
        platform::Engine engine;
        engine.audio().openDevice();
        platform::InputDevices devices;
        devices.start();
        InputRouting routing;
        DebugOverlay overlay;
        bool running = setUpGame(engine, options);
        window.setIcon();
        if (!running) {
            std::cerr << "skylull: no scene named \"" << options.scene << "\"\n";
            code = 2;
        }
        bool screenshotAsked = false;
        platform::Vec2 drawable;

        engine.inputPhase = [&] {
            int w = 0, h = 0, dw = 0, dh = 0;
            SDL_GetWindowSize(window.window, &w, &h);
            SDL_GetRendererOutputSize(window.renderer, &dw, &dh);
            engine.screen() = {dw, dh};
            drawable = {static_cast<float>(dw), static_cast<float>(dh)};
            devices.setWindowSize({static_cast<float>(w), static_cast<float>(h)}, drawable);
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                if (event.type == SDL_QUIT) running = false;
                if (windowKey(event, window, screenshotAsked)) continue;
                textEntry(event);
                if (event.type == SDL_KEYDOWN && !event.key.repeat) {
                    engine.input().pressKey(SDL_GetKeyName(event.key.keysym.sym));
                }
                if (event.type == SDL_MOUSEWHEEL && engine.hasActiveScene()) {
                    int mx = 0, my = 0;
                    SDL_GetMouseState(&mx, &my);
                    const platform::Vec2 at = platform::canvasPoint(
                        platform::drawablePoint({static_cast<float>(mx), static_cast<float>(my)},
                                                {static_cast<float>(w), static_cast<float>(h)},
                                                drawable),
                        drawable);
                    routing.router().routeScroll(
                        engine.scene(), at,
                        {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
                }
                devices.handle(event);
            }
            int keyCount = 0;
            const Uint8* keys = SDL_GetKeyboardState(&keyCount);
            devices.writeFrame(engine.input(),
                               std::span<const Uint8>(keys, static_cast<std::size_t>(keyCount)));
            routing.route(engine, overlay);
            if (platform::KeyboardFocus::shared().wantsTextInput() != SDL_IsTextInputActive()) {
                if (platform::KeyboardFocus::shared().wantsTextInput()) {
                    SDL_StartTextInput();
                } else {
                    SDL_StopTextInput();
                }
            }
        };
        std::uint64_t frame = 0;
        engine.drawPhase = [&] {
            drawFrame(window.renderer, engine, overlay);
            const bool lastFrame = options.frames != 0 && frame + 1 >= options.frames;
            if (lastFrame && !options.screenshot.empty()) {
                if (!platform::saveRendererPng(window.renderer, options.screenshot)) code = 1;
            }
            if (screenshotAsked) {
                screenshotAsked = false;
                const auto path = screenshotPath();
                if (platform::saveRendererPng(window.renderer, path)) {
                    platform::Log::info("Screenshot saved to " + path.string());
                }
            }
            SDL_RenderPresent(window.renderer);
        };
        auto last = std::chrono::steady_clock::now();
        for (; running; ++frame) {
            const auto now = std::chrono::steady_clock::now();
            const double seconds = std::chrono::duration<double>(now - last).count();
            last = now;
            overlay.recordFrame(seconds);
            engine.runFrame(seconds);
            if (options.frames != 0 && frame + 1 >= options.frames) running = false;
        }
    }
    SDL_Quit();
    return code;
}

}  // namespace app
