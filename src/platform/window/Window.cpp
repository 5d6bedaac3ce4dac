#include "platform/window/Window.h"

#include <SDL.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/device/UserData.h"
#include "platform/input/Input.h"
#include "platform/input/InputDevices.h"
#include "platform/input/PointerMapping.h"
#include "platform/render/Image.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SurfaceRegistry.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/window/FramePacer.h"
#include "platform/window/RendererFrame.h"
#include "platform/window/SoftwareGraphics.h"

namespace platform {

namespace {

// How long the line naming a saved screenshot stays on screen: long enough
// to read a path, short enough not to sit over the game.
constexpr Uint64 kNoticeMilliseconds = 4000;

// The notice's look: small, in the corner, in the font the frame figures use.
constexpr TextPanel kNoticePanel{.fontFamily = "DejaVu Sans Mono",
                                 .pixelSize = 16,
                                 .margin = 8,
                                 .background = {16, 20, 40, 200},
                                 .text = {255, 255, 255, 255}};

constexpr const char* kHeadlessHint =
    "for a run without a window use --headless --scene NAME --frames N";

// SDL falls back to drivers that draw nowhere when there is no display; a
// player would see nothing while the game runs on. Only a run that names one
// of them (tests, tools) gets them.
bool drawsNowhereUnasked() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string_view current(driver);
    if (current != "offscreen" && current != "dummy") return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !asked || std::string_view(asked).find(current) == std::string_view::npos;
}

constexpr Uint32 kCardFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;

// The renderer that draws into the window's own pixels. Its presents never
// wait for the display (it claims vertical sync when asked, but does not
// wait), so the window paces them itself.
SDL_Renderer* softwareRenderer(SDL_Window* window) {
    // Those pixels go to the screen as they are, not as a texture drawn by
    // OpenGL, which here is missing or the processor again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// A graphics card's renderer where there is a card; else the game's own
// compositor drawing into the window's pixels, which also beats an OpenGL
// that draws on the processor. Where the window's pixels cannot be had, that
// OpenGL still draws.
SDL_Renderer* openRenderer(SDL_Window* window) {
    SDL_Renderer* card = SDL_CreateRenderer(window, -1, kCardFlags);
    const std::string driver = openGlRendererName(card);
    if (card && !namesSoftwareRasteriser(driver)) return card;
    if (card) SDL_DestroyRenderer(card);
    if (SDL_Renderer* own = softwareRenderer(window)) {
        if (card) {
            Log::info("Window: OpenGL here draws on the processor (" + driver +
                      "); the game draws its frames itself");
        }
        return own;
    }
    return card ? SDL_CreateRenderer(window, -1, kCardFlags) : nullptr;
}

// The renderer's flags (SDL_RENDERER_SOFTWARE, ...); 0 when unknown.
Uint32 rendererFlags(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 ? info.flags : 0;
}

// Frames a second of the display the window is on; 0 when unknown.
int refreshRate(SDL_Window* window) {
    SDL_DisplayMode mode{};
    return SDL_GetWindowDisplayMode(window, &mode) == 0 ? mode.refresh_rate : 0;
}

// "skylull-20261222-213005.png" in the user's pictures folder, which is made
// when missing; a second shot in the same second gets "-2", "-3" ... rather
// than replacing the first.
std::filesystem::path screenshotPath() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "skylull-%Y%m%d-%H%M%S", &local);
    const std::filesystem::path folder = userPicturesDir();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::filesystem::path path = folder / (std::string(stamp) + ".png");
    for (int n = 2; std::filesystem::exists(path, error); ++n) {
        path = folder / (std::string(stamp) + "-" + std::to_string(n) + ".png");
    }
    return path;
}

// Typing into the focused text field.
void textEntry(const SDL_Event& event, KeyboardFocus& focus) {
    if (event.type == SDL_TEXTINPUT) focus.typeText(event.text.text);
    if (event.type != SDL_KEYDOWN || !focus.wantsTextInput()) return;
    const SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_BACKSPACE) focus.backspace();
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) focus.enter();
    if (key == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) focus.paste();
}

Vec2 toVec(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

struct Window::Parts {
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Made with the window, so its fonts can be opened before the renderer
    // is; it holds that renderer's textures once attached, so it goes before
    // the renderer does.
    std::optional<RendererFrame> frame{std::in_place, nullptr};
    // The window surface a software renderer draws into, as the compositor
    // was last told; a resize replaces it.
    bool software = false;
    SDL_Surface* composited = nullptr;
    // Presents wait for the pacer when they would not wait for the display.
    bool paced = false;
    FramePacer pacer;
    InputDevices devices;
    PixelSize pixels;
    bool screenshotAsked = false;
    // What the last screenshot became, shown until noticeUntil (SDL ticks).
    std::string notice;
    Uint64 noticeUntil = 0;

    // The keys the window handles itself; true when `event` was one of them.
    bool windowKey(const SDL_Event& event) {
        if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
        switch (event.key.keysym.sym) {
            case SDLK_F11:
                toggleFullscreen();
                return true;
            case SDLK_F12:
                screenshotAsked = true;
                return true;
            default:
                return false;
        }
    }
    // Lets the world's pictures be written straight into the window's pixels.
    void trackWindowSurface() {
        if (!software) return;
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (surface == composited) return;
        composited = surface;
        if (surface) {
            SurfaceRegistry::add(renderer, surface);
        } else {
            SurfaceRegistry::remove(renderer);
        }
    }
    void toggleFullscreen() const {
        const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
};

Window::Window() : parts_(std::make_unique<Parts>()) {}

Window::~Window() {
    parts_->frame.reset();
    if (parts_->renderer) {
        SurfaceRegistry::remove(parts_->renderer);
        SDL_DestroyRenderer(parts_->renderer);
    }
    if (parts_->window) SDL_DestroyWindow(parts_->window);
    const bool videoStarted = parts_->videoStarted;
    // The pads close before the system stops under them.
    parts_.reset();
    if (videoStarted) SDL_Quit();
}

bool Window::open(std::string_view title, int width, int height) {
    Parts& p = *parts_;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("cannot start the video (") + SDL_GetError() + "); " + kHeadlessHint;
        return false;
    }
    p.videoStarted = true;
    if (drawsNowhereUnasked()) {
        error_ = std::string("no display found (DISPLAY and WAYLAND_DISPLAY name none); ") +
                 kHeadlessHint;
        return false;
    }
    p.window =
        SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (p.window) p.renderer = openRenderer(p.window);
    if (!p.renderer) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetRenderDrawBlendMode(p.renderer, SDL_BLENDMODE_BLEND);
    const Uint32 flags = rendererFlags(p.renderer);
    p.software = (flags & SDL_RENDERER_SOFTWARE) != 0;
    p.trackWindowSurface();
    p.paced = p.software || (flags & SDL_RENDERER_PRESENTVSYNC) == 0;
    p.pacer.setRefreshRate(refreshRate(p.window));
    // The frame made with the window, so fonts opened meanwhile are kept.
    p.frame->attach(p.renderer);
    return true;
}

void Window::startGamepads() {
    parts_->devices.start();
}

void Window::setIcon(const Image& picture) {
    if (picture.empty()) return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(picture.data()), picture.width(), picture.height(), 32,
        picture.pitch(), SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(parts_->window, icon);
    SDL_FreeSurface(icon);
}

void Window::toggleFullscreen() {
    parts_->toggleFullscreen();
}

bool Window::pumpEvents(Input& input, KeyboardFocus& focus) {
    Parts& p = *parts_;
    int w = 0, h = 0;
    SDL_GetWindowSize(p.window, &w, &h);
    SDL_GetRendererOutputSize(p.renderer, &p.pixels.width, &p.pixels.height);
    const Vec2 windowSize = toVec(w, h);
    const Vec2 drawable = toVec(p.pixels.width, p.pixels.height);
    p.devices.setWindowSize(windowSize, drawable);
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT &&
            event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
            p.pacer.setRefreshRate(refreshRate(p.window));
        }
        if (p.windowKey(event)) continue;
        textEntry(event, focus);
        if (event.type == SDL_KEYDOWN && !event.key.repeat) {
            input.pressKey(SDL_GetKeyName(event.key.keysym.sym));
        }
        if (event.type == SDL_MOUSEWHEEL) {
            // The wheel event carries no position: the mouse is where it is now.
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            const Vec2 at =
                canvasPoint(drawablePoint(toVec(mx, my), windowSize, drawable), drawable);
            input.pushScroll({at, toVec(event.wheel.x, event.wheel.y)});
        }
        p.devices.handle(event);
    }
    int keyCount = 0;
    const Uint8* keys = SDL_GetKeyboardState(&keyCount);
    p.devices.writeFrame(input, std::span<const Uint8>(keys, static_cast<std::size_t>(keyCount)));
    p.trackWindowSurface();
    return open;
}

PixelSize Window::pixelSize() const {
    return parts_->pixels;
}

void Window::setTextInput(bool wanted) {
    if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

FrameTarget& Window::frame() {
    return *parts_->frame;
}

FontLibrary& Window::fonts() {
    return parts_->frame->fonts();
}

bool Window::savePng(const std::filesystem::path& path) {
    return saveRendererPng(parts_->renderer, path);
}

void Window::present() {
    Parts& p = *parts_;
    if (p.screenshotAsked) {
        p.screenshotAsked = false;
        const auto path = screenshotPath();
        if (saveRendererPng(p.renderer, path)) {
            p.notice = "Screenshot saved to " + path.string();
            Log::info(p.notice);
        } else {
            p.notice = "Screenshot not saved (the log says why)";
        }
        p.noticeUntil = SDL_GetTicks64() + kNoticeMilliseconds;
    }
    // Drawn after the screenshot is taken, so the picture does not show it.
    if (SDL_GetTicks64() < p.noticeUntil && p.frame) p.frame->drawTextPanel(p.notice, kNoticePanel);
    if (p.paced) p.pacer.pace();
    SDL_RenderPresent(p.renderer);
}

}  // namespace platform
