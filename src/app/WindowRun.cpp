#include "app/WindowRun.h"

#include <malloc.h>
#include <sched.h>

#include <chrono>
#include <future>
#include <iostream>

#include "app/DebugOverlay.h"
#include "app/FirstPictures.h"
#include "app/FrameDrawing.h"
#include "app/GameSetup.h"
#include "app/InputRouting.h"
#include "art/IconArt.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/Image.h"
#include "platform/render/PictureLibrary.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/window/TextWarmup.h"
#include "platform/window/Window.h"

namespace app {

namespace {

constexpr const char* kTitle = "Skylull";
// The window's icon: big enough for a task switcher, which scales it down.
constexpr int kIconSide = 64;

// Keeps the calling thread off `cpu`, when that leaves it another. Opening the
// window, the main thread sleeps on the graphics driver's threads dozens of
// times; woken on a processor the start-up build holds, it waits for the
// build's turn to end each time, which made the window open 10-15 ms later.
void keepOff(int cpu) {
    cpu_set_t allowed;
    if (cpu < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    CPU_CLR(cpu, &allowed);
    if (CPU_COUNT(&allowed) > 0) sched_setaffinity(0, sizeof allowed, &allowed);
}

}  // namespace

int runWindowed(const Options& options) {
    // Declared before the engine, so it closes after the engine is gone.
    platform::Window window;
    platform::Engine engine;
    engine.audio().openDevice();
    // The first scene is built (its music synthesised, the pictures it shows
    // rasterised, its texts' glyphs cut) while the window system loads its
    // drivers, so the player waits for the longer of the two, not both. The
    // build draws nothing and logs to the engine's log as it would here;
    // nothing else touches the engine, the picture library, the window's
    // fonts or the icon until it is done.
    const int mainCpu = sched_getcpu();
    platform::Image icon;
    std::future<bool> built =
        std::async(std::launch::async, [&engine, &options, &window, &icon, mainCpu] {
            keepOff(mainCpu);
            const platform::Log::Lent lent(engine.log());
            icon = art::drawGameIcon(kIconSide);
            if (!setUpGame(engine, options)) return false;
            rasteriseFirstPictures(engine.scene(), platform::PictureLibrary::shared());
            platform::warmTexts(window.fonts(), engine.scene());
            // The synthesis and rasteriser scratch lies freed in this thread's own
            // malloc arena, where the main thread never reuses it: give its pages
            // back before the first frame adds the driver's.
            malloc_trim(0);
            return true;
        });
    if (!window.open(kTitle, options.width, options.height)) {
        built.wait();
        std::cerr << "skylull: " << window.error() << "\n";
        return 1;
    }
    int code = 0;
    window.startGamepads();
    InputRouting routing;
    DebugOverlay overlay;
    bool running = built.get();
    window.setIcon(icon);
    if (!running) {
        std::cerr << "skylull: no scene named \"" << options.scene << "\"\n";
        code = 2;
    }
    platform::KeyboardFocus& focus = engine.keyboardFocus();

    engine.inputPhase = [&] {
        if (!window.pumpEvents(engine.input(), focus)) running = false;
        const platform::PixelSize pixels = window.pixelSize();
        engine.screen() = {pixels.width, pixels.height};
        routing.route(engine, overlay);
        window.setTextInput(focus.wantsTextInput());
    };
    std::uint64_t frame = 0;
    engine.drawPhase = [&] {
        drawFrame(window.frame(), engine, overlay);
        // Uploading to a graphics card, the first frame freed the images the
        // build rasterised, into the build's own malloc arena, which keeps
        // freed pages: give them back before the driver's first draws add to
        // the resident set.
        if (frame == 0) malloc_trim(0);
        const bool lastFrame =
            (options.frames != 0 && frame + 1 >= options.frames) || engine.quitRequested();
        if (lastFrame && !options.screenshot.empty() && !window.savePng(options.screenshot)) {
            code = 1;
        }
        window.present();
    };
    auto last = std::chrono::steady_clock::now();
    for (; running; ++frame) {
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - last).count();
        last = now;
        overlay.recordFrame(seconds);
        engine.runFrame(seconds);
        if (options.frames != 0 && frame + 1 >= options.frames) running = false;
        if (engine.quitRequested()) running = false;
    }
    return code;
}

}  // namespace app
