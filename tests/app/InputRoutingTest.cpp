// The input phase every run shares: the frame's wheel turns and pointers reach
// the canvas, and the overlay key switches the developer's overlay.
#include "app/InputRouting.h"

#include <gtest/gtest.h>

#include "app/DebugOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiWidgets.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// A list (viewport y 250..400, content y -200..400 with its top in view) with
// a button in its top row, and the routing run in the frame's input phase.
struct ListWorld {
    testing_support::TestWorld world;
    app::InputRouting routing;
    app::DebugOverlay overlay;
    ScrollView* scroll = nullptr;
    int clicks = 0;

    ListWorld() {
        Scene& scene = world.scene();
        GameObject& canvas = ui_test::makeCanvas(scene);
        GameObject& viewport =
            ui_test::makeWidget(scene, "viewport", canvas, {100, 250}, {200, 150});
        scroll = &viewport.addComponent<ScrollView>();
        GameObject& content =
            ui_test::makeWidget(scene, "content", viewport, {0, -450}, {200, 600});
        scroll->content = ui_test::rectOf(content);
        ui_test::makeWidget(scene, "row", content, {0, 550}, {200, 50})
            .addComponent<Button>()
            .onClick.add([this] { ++clicks; });
        world.engine.inputPhase = [this] { routing.route(world.engine, overlay); };
    }
    Input& input() { return world.engine.input(); }
    float offset() const { return scroll->content->anchoredPosition.y; }
};

}  // namespace

TEST(InputRouting, WheelTurnsAndPointersOfTheFrameReachTheCanvas) {
    ListWorld w;
    w.world.frames(1);
    const float top = w.offset();
    w.input().pushScroll({{150, 300}, {0, -1}});
    w.world.frames(1);
    EXPECT_FLOAT_EQ(w.offset(), top + w.scroll->scrollSensitivity);

    // Back to the top, where the row is under (150, 375) again.
    w.input().pushScroll({{150, 300}, {0, 1}});
    w.input().pushPointer(ui_test::down(1, 150, 375));
    w.input().pushPointer(ui_test::up(1, 150, 375));
    w.world.frames(1);
    EXPECT_FLOAT_EQ(w.offset(), top);
    EXPECT_EQ(w.clicks, 1);

    // The frame's events are gone once it has ended.
    w.world.frames(1);
    EXPECT_FLOAT_EQ(w.offset(), top);
    EXPECT_EQ(w.clicks, 1);
}

TEST(InputRouting, TheOverlayKeySwitchesTheOverlayOnAndOff) {
    ListWorld w;
    for (const bool shown : {true, false}) {
        w.input().pressKey(app::DebugOverlay::kToggleKey);
        w.world.frames(1);
        EXPECT_EQ(w.overlay.shown(), shown);
    }
    w.world.frames(1);
    EXPECT_FALSE(w.overlay.shown());
}
