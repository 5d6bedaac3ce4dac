#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/PointerBlocker.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiTestSupport.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Buttons that write their name into one list when clicked.
struct Panel {
    TestWorld world;
    PointerRouter router;
    std::vector<std::string> clicks;

    Button& button(const std::string& name, GameObject& parent, Vec2 corner, Vec2 size) {
        auto& b =
            ui_test::makeWidget(world.scene(), name, parent, corner, size).addComponent<Button>();
        b.onClick.add([this, name] { clicks.push_back(name); });
        return b;
    }
    void route(const std::vector<PointerEvent>& events) {
        router.routePointers(world.scene(), events);
    }
    void tap(float x, float y) { route({ui_test::down(1, x, y), ui_test::up(1, x, y)}); }
};

}  // namespace

TEST(PointerRouter, TheTopMostAcceptingWidgetTakesTheTap) {
    // Two overlapping buttons on canvas 0 ("below", then its later sibling
    // "above"); each case changes something and taps where they overlap.
    struct Case {
        const char* name;
        std::function<void(Panel&, Button& above)> change;
        std::vector<std::string> clicks;
    };
    const auto coveringCanvas = [](int order, const char* name) {
        return [order, name](Panel& p, Button&) {
            p.button(name, ui_test::makeCanvas(p.world.scene(), order, name), {0, 0}, {800, 450});
        };
    };
    const std::vector<Case> cases = {
        {"the later sibling is on top", [](Panel&, Button&) {}, {"above"}},
        {"a hidden widget lets the tap through",
         [](Panel&, Button& above) { above.gameObject().setActive(false); },
         {"below"}},
        {"a non-interactable widget lets the tap through",
         [](Panel&, Button& above) { above.interactable = false; },
         {"below"}},
        {"a hidden parent hides its widgets",
         [](Panel&, Button& above) { above.gameObject().parent()->setActive(false); },
         {}},
        {"a canvas of higher sorting order is on top", coveringCanvas(1, "higher"), {"higher"}},
        {"a canvas of lower sorting order is below, though made later",
         coveringCanvas(-1, "lower"),
         {"above"}},
        {"a canvas of the same order made later is on top", coveringCanvas(0, "same"), {"same"}},
        {"a hidden canvas takes nothing",
         [&](Panel& p, Button& above) {
             coveringCanvas(1, "hidden")(p, above);
             p.world.scene().find("hidden")->setActive(false);
         },
         {"above"}},
        {"an overlay's blocker swallows the tap",
         [](Panel& p, Button&) {
             GameObject& overlay = ui_test::makeCanvas(p.world.scene(), 5, "overlay");
             ui_test::makeWidget(p.world.scene(), "shade", overlay, {0, 0}, {800, 450})
                 .addComponent<PointerBlocker>();
         },
         {}},
    };
    for (const Case& c : cases) {
        Panel p;
        GameObject& canvas = ui_test::makeCanvas(p.world.scene());
        GameObject& group =
            ui_test::makeWidget(p.world.scene(), "group", canvas, {0, 0}, {800, 450});
        p.button("below", group, {100, 100}, {200, 100});
        Button& above = p.button("above", group, {150, 120}, {200, 100});
        c.change(p, above);
        p.tap(160, 150);
        EXPECT_EQ(p.clicks, c.clicks) << c.name;
    }
}

TEST(PointerRouter, ACapturedPointerClicksOnlyWhenItLiftsInside) {
    Panel p;
    GameObject& canvas = ui_test::makeCanvas(p.world.scene());
    Button& ok = p.button("ok", canvas, {100, 100}, {100, 50});
    p.button("other", canvas, {300, 100}, {100, 50});

    p.route({ui_test::down(1, 150, 120)});
    EXPECT_TRUE(ok.pressed());
    EXPECT_EQ(ok.stateTint(), ok.pressedTint);
    p.route({ui_test::move(1, 350, 120), ui_test::up(1, 350, 120)});  // lifted on "other"
    EXPECT_TRUE(p.clicks.empty());
    EXPECT_FALSE(ok.pressed());

    p.route({ui_test::down(1, 150, 120), ui_test::move(1, 350, 120), ui_test::move(1, 160, 110)});
    p.route({ui_test::up(1, 160, 110)});
    EXPECT_EQ(p.clicks, std::vector<std::string>{"ok"});

    // A down whose up was lost ends the old press without a click.
    p.route({ui_test::down(1, 150, 120), ui_test::down(1, 350, 120), ui_test::up(1, 350, 120)});
    EXPECT_EQ(p.clicks, (std::vector<std::string>{"ok", "other"}));
    EXPECT_FALSE(ok.pressed());

    // A button destroyed while held simply drops out.
    p.route({ui_test::down(2, 150, 120)});
    p.world.scene().destroy(ok.gameObject());
    p.world.frames(1);
    p.route({ui_test::move(2, 155, 120), ui_test::up(2, 155, 120)});
    EXPECT_EQ(p.router.capturedBy(2), nullptr);
}

TEST(PointerRouter, TwoFingersDriveTwoWidgetsAtOnce) {
    Panel p;
    GameObject& canvas = ui_test::makeCanvas(p.world.scene());
    auto& slider = ui_test::makeWidget(p.world.scene(), "slider", canvas, {0, 0}, {400, 40})
                       .addComponent<Slider>();
    slider.setMaxValue(100);
    Button& fire = p.button("fire", canvas, {600, 0}, {100, 100});

    p.route({ui_test::down(1, 100, 20), ui_test::down(2, 650, 50)});
    EXPECT_EQ(p.router.capturedBy(1), &slider);
    EXPECT_EQ(p.router.capturedBy(2), &fire);
    p.route({ui_test::move(1, 200, 20), ui_test::move(2, 640, 40)});
    EXPECT_FLOAT_EQ(slider.value(), 50.0f);
    p.route({ui_test::up(2, 640, 40), ui_test::move(1, 300, 20)});
    EXPECT_EQ(p.clicks, std::vector<std::string>{"fire"});
    EXPECT_FLOAT_EQ(slider.value(), 75.0f);
    p.route({ui_test::up(1, 300, 20)});
    EXPECT_EQ(p.router.capturedBy(1), nullptr);
}

TEST(PointerRouter, ScrollingContainersTakeTheWheelAndDragsFromTheirButtons) {
    Panel p;
    Scene& scene = p.world.scene();
    GameObject& canvas = ui_test::makeCanvas(scene);
    // Viewport y 250..400; content y -200..400, its top at the viewport's top.
    GameObject& viewport = ui_test::makeWidget(scene, "viewport", canvas, {100, 250}, {200, 150});
    auto& scroll = viewport.addComponent<ScrollView>();
    GameObject& content = ui_test::makeWidget(scene, "content", viewport, {0, -450}, {200, 600});
    scroll.content = ui_test::rectOf(content);
    p.button("row", content, {0, 550}, {200, 50});          // y 350..400, in view
    p.button("clipped row", content, {0, 400}, {200, 50});  // y 200..250, below the viewport
    float& offset = scroll.content->anchoredPosition.y;

    p.tap(150, 225);  // on the clipped row, which is not drawn there
    p.route({ui_test::down(1, 150, 375), ui_test::move(1, 150, 380), ui_test::up(1, 150, 380)});
    EXPECT_EQ(p.clicks, std::vector<std::string>{"row"});  // a small wobble is still a tap
    EXPECT_FLOAT_EQ(offset, -450);

    // A drag that starts on a row scrolls the list instead of clicking the row.
    p.route({ui_test::down(1, 150, 375), ui_test::move(1, 150, 380), ui_test::move(1, 150, 420)});
    EXPECT_EQ(p.router.capturedBy(1), &scroll);
    EXPECT_FLOAT_EQ(offset, -405);
    p.route({ui_test::up(1, 150, 420)});
    EXPECT_EQ(p.clicks.size(), 1u);

    p.router.routeScroll(scene, {150, 300}, {0, -1});  // wheel down over the list
    EXPECT_FLOAT_EQ(offset, -405 + scroll.scrollSensitivity);
    p.router.routeScroll(scene, {150, 395}, {0, 10});  // far up, over a row: stops at the top
    EXPECT_FLOAT_EQ(offset, -450);
    p.router.routeScroll(scene, {600, 300}, {0, -1});  // not over the list
    EXPECT_FLOAT_EQ(offset, -450);
}

TEST(PointerRouter, EachCanvasGetsPointersInItsOwnUnitsOnAWideScreen) {
    // 2560 x 1080: a fitting canvas is 1066.7 x 450 units (2.4 pixels each);
    // one that keeps 800 units across is 800 x 337.5 (3.2 pixels each).
    Panel p;
    p.world.engine.screen() = {2560, 1080};
    GameObject& fitted = ui_test::makeCanvas(p.world.scene(), 0, "fitted");
    GameObject& across = ui_test::makeCanvas(p.world.scene(), 1, "across");
    across.getComponent<Canvas>()->scaling = Canvas::Scaling::MatchWidth;
    // The right edge of each: pixels 2400..2560 on both.
    p.button("fitted right", fitted, {1000, 0}, {66.7f, 450});
    p.button("across right", across, {750, 0}, {50, 100});
    // Pixel (2500, 1000) from the top: fitting units (1041.7, 33.3).
    p.tap(2500.0f / 2.4f, 80.0f / 2.4f);
    // Pixel (2500, 540): (1041.7, 225), above the narrow button's 100 units.
    p.tap(2500.0f / 2.4f, 540.0f / 2.4f);
    EXPECT_EQ(p.clicks, (std::vector<std::string>{"across right", "fitted right"}));

    // The factor each converts pointer positions by.
    EXPECT_NEAR(across.getComponent<Canvas>()->unitsPerPointerUnit(), 0.75f, 1e-6f);
    EXPECT_EQ(fitted.getComponent<Canvas>()->unitsPerPointerUnit(), 1.0f);
}
