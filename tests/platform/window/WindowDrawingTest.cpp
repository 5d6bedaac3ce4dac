// A window without a graphics card (the tests' dummy video driver) draws the
// world into its own pixels the way an offscreen frame does, before and after
// a resize replaces those pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/PictureLibrary.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/window/RendererFrame.h"
#include "platform/window/Window.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

constexpr const char* kPicture = "window test stripes";

// Opaque and half-clear stripes, so both a missing picture and a lost blend show.
void addStripes() {
    static const bool added = [] {
        PictureLibrary::shared().add(kPicture, [] {
            Image image(6, 6);
            for (int y = 0; y < 6; ++y) {
                for (int x = 0; x < 6; ++x) {
                    image.setPixel(x, y,
                                   x % 2 ? Rgba8{240, 200, 30, 255} : Rgba8{30, 90, 220, 120});
                }
            }
            return image;
        });
        return true;
    }();
    ASSERT_TRUE(added);
}

struct Stage {
    testing_support::TestWorld world;

    Stage() {
        addStripes();
        auto& camera = world.scene().createObject("Main Camera").addComponent<Camera>();
        camera.halfHeight = 5.0f;
        camera.backgroundColor = {0.1f, 0.2f, 0.6f, 1.0f};
        GameObject& sprite = world.scene().createObject("Sprite");
        sprite.transform().setRotation(30.0f);
        sprite.addComponent<SpriteRenderer>(kPicture, Vec2(6.0f, 4.0f));
    }
};

// The window SDL made last, found from the event that announced it.
SDL_Window* windowJustOpened() {
    SDL_Event events[16];
    const int count = SDL_PeepEvents(events, 16, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    return count > 0 ? SDL_GetWindowFromID(events[count - 1].window.windowID) : nullptr;
}

// Pixels of the window that differ from the same world drawn offscreen.
int differences(SDL_Window* window, Stage& stage, int width, int height) {
    OffscreenTarget offscreen(width, height);
    RendererFrame reference(offscreen.renderer());
    reference.drawScene(stage.world.scene());
    const SDL_Surface* shown = SDL_GetWindowSurface(window);
    if (shown == nullptr || shown->w != width || shown->h != height) return -1;
    int differ = 0;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shown->pixels) +
                                                          y * shown->pitch);
        for (int x = 0; x < width; ++x) {
            const Rgba8 want = offscreen.pixel(x, y);
            const Uint32 rgb =
                static_cast<Uint32>(want.r) << 16 | static_cast<Uint32>(want.g) << 8 | want.b;
            differ += (row[x] & 0xffffffu) != rgb ? 1 : 0;
        }
    }
    return differ;
}

TEST(WindowDrawing, WithoutAGraphicsCardTheWorldIsDrawnAsOffscreenAlsoAfterAResize) {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Window window;
    ASSERT_TRUE(window.open("Test", 320, 180)) << window.error();
    SDL_Window* sdlWindow = windowJustOpened();
    ASSERT_NE(sdlWindow, nullptr);
    Stage stage;
    Input input;
    KeyboardFocus focus;
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{320, 180}, Size{200, 150}, Size{480, 270}}) {
        SDL_SetWindowSize(sdlWindow, size.width, size.height);
        window.pumpEvents(input, focus);
        ASSERT_EQ(window.pixelSize().width, size.width);
        stage.world.engine.screen() = {size.width, size.height};
        window.frame().drawScene(stage.world.scene());
        EXPECT_EQ(differences(sdlWindow, stage, size.width, size.height), 0)
            << size.width << " x " << size.height;
        window.present();
    }
}

}  // namespace
}  // namespace platform
