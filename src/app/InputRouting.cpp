/*
 * Hands the frame's collected input to the overlay, the pointer router and the focus navigator, in
 * a fixed order that ends with the navigator.
 */
#include "app/InputRouting.h"

#include "app/DebugOverlay.h"
#include "platform/engine/Engine.h"

namespace app {

void InputRouting::route(platform::Engine& engine, DebugOverlay& overlay) {
    if (engine.input().keyPressed(DebugOverlay::kToggleKey)) overlay.toggle();
    // The overlay key above works without a scene; the routing below needs one.
    if (!engine.hasActiveScene()) return;
    for (const platform::ScrollEvent& scroll : engine.input().scrollEvents()) {
        router_.routeScroll(engine.scene(), scroll.position, scroll.delta);
    }
    router_.routePointers(engine.scene(), engine.input().pointerEvents());
    navigator_.route(engine.scene(), engine.input(), engine.input().pointerEvents(),
                     engine.keyboardFocus());
}

}  // namespace app
