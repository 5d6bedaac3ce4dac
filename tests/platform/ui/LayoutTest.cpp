/*
 * Checks where grids, scroll views and fitted widgets end up. A test builds a small canvas in its
 * own TestWorld, sets the component's fields, then either runs one frame, so that the component
 * does its work by itself, or calls layout() or scrollBy() directly, and compares the resulting
 * rectangles. Positions are in canvas units with y growing upwards, so rows and scrolled content
 * are measured from a lower-left corner; only the fitted size is checked in screen pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/FittedSize.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiTestSupport.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

TEST(GridLayout, PlacesShownChildrenInRowsFromTheTopLeft) {
    struct Case {
        const char* name;
        // Zero lets the width decide. With 5 of the 320 taken by the left padding, 315 remain: two
        // cells and a gap need 210, three cells and two gaps need 320. A fixed count is not held
        // back by the width: in the second case the third cell ends at x 425, past the grid's edge
        // at 420.
        int columns;
        int hidden;                 // index of a hidden child, or -1
        std::vector<Vec2> corners;  // lower-left corners of the shown children, in order
    };
    // Grid x 100..420, y 100..400; cells 100 x 50, spacing 10 x 5, padding left 5, top 10:
    // two columns fit. Column x: 105, 215, 325; row bottoms: 340, 285.
    const std::vector<Case> cases = {
        {"as many columns as fit", 0, -1, {{105, 340}, {215, 340}, {105, 285}, {215, 285}}},
        {"a fixed column count", 3, -1, {{105, 340}, {215, 340}, {325, 340}, {105, 285}}},
        {"a hidden child leaves no gap", 0, 1, {{105, 340}, {215, 340}, {105, 285}}},
    };
    for (const Case& c : cases) {
        TestWorld world;
        Scene& scene = world.scene();
        GameObject& canvas = ui_test::makeCanvas(scene);
        GameObject& gridObject = ui_test::makeWidget(scene, "grid", canvas, {100, 100}, {320, 300});
        auto& grid = gridObject.addComponent<GridLayout>();
        grid.cellSize = {100, 50};
        grid.spacing = {10, 5};
        grid.columns = c.columns;
        grid.padding.left = 5;
        grid.padding.top = 10;
        std::vector<RectTransform*> shown;
        for (int i = 0; i < 4; ++i) {
            GameObject& child = ui_test::makeWidget(scene, "cell", gridObject, {0, 0}, {1, 1});
            // Were the grid to put this child's pivot on the cell's corner, its rectangle would
            // land 50 too far left and 25 too low.
            if (i == 2) ui_test::rectOf(child).pivot = {0.5f, 0.5f};  // pivots are kept
            if (i == c.hidden) {
                child.setActive(false);
            } else {
                // Hidden children are left out here, so index i below is a place in the grid, not
                // a child index.
                shown.push_back(&ui_test::rectOf(child));
            }
        }
        world.frames(1);
        // Stops the test on a mismatch, since the loop below uses the same index for both lists.
        ASSERT_EQ(shown.size(), c.corners.size()) << c.name;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i]->rect().min, c.corners[i]) << c.name << " child " << i;
            EXPECT_EQ(shown[i]->rect().size(), Vec2(100, 50)) << c.name << " child " << i;
        }
    }
}

TEST(GridLayout, ResizesToItsRowsWhenAsked) {
    TestWorld world;
    Scene& scene = world.scene();
    GameObject& canvas = ui_test::makeCanvas(scene);
    GameObject& gridObject = ui_test::makeWidget(scene, "grid", canvas, {100, 100}, {320, 10});
    auto& grid = gridObject.addComponent<GridLayout>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 5};
    // Left, right, top, bottom. The sides leave 310 of the width, still too little for the 320
    // that three columns need.
    grid.padding = {5, 5, 10, 20};
    grid.resizeToContent = true;
    for (int i = 0; i < 5; ++i) ui_test::makeWidget(scene, "cell", gridObject, {0, 0}, {1, 1});
    grid.layout();
    // Two columns fit: three rows of 50 with two gaps of 5, plus 10 above and 20 below.
    EXPECT_FLOAT_EQ(ui_test::rectOf(gridObject).rect().height(), 190.0f);
    EXPECT_FLOAT_EQ(ui_test::rectOf(gridObject).rect().width(), 320.0f);
    // The fifth child stands alone in the third row. The grid's lower edge stays at y 100 while it
    // grows to 190, so the last row rests on the bottom padding: 100 + 20 = 120.
    EXPECT_EQ(ui_test::rectOf(*gridObject.children()[4]).rect().min, Vec2(105, 120));

    // With a fixed column count the width follows the content too: 550 here, and one row gives 50
    // + 10 + 20 = 80 in height.
    grid.columns = 5;
    grid.layout();
    EXPECT_FLOAT_EQ(ui_test::rectOf(gridObject).rect().width(), 5 + 5 + 5 * 100 + 4 * 10);
    EXPECT_FLOAT_EQ(ui_test::rectOf(gridObject).rect().height(), 80.0f);
}

// Content larger than the viewport must cover it: 600 units against 200 let the lower-left corner
// run from -300, where the far edges meet at 300, to 100. Smaller content has no such range and is
// put at the top or the left: 100 high in a viewport ending at y 300 gives a corner at y 200.
TEST(ScrollView, ContentCannotLeaveTheViewport) {
    struct Case {
        const char* name;
        Vec2 corner;  // the content's lower-left corner in the viewport
        Vec2 size;
        // An axis switched off ignores its part of the scroll: the locked case asks for -1000
        // across and stays at x 100.
        bool horizontal;
        bool vertical;
        // Positive y moves the content up and brings its lower part into view; negative x moves it
        // left and shows its right part.
        Vec2 scroll;  // canvas units, then clamped
        Vec2 min;     // the content's lower-left corner afterwards (canvas)
    };
    // Viewport x 100..300, y 100..300.
    const std::vector<Case> cases = {
        {"tall content scrolled far up stops at its bottom",
         {0, -400},
         {200, 600},
         false,
         true,
         {0, 1000},
         {100, 100}},
        {"tall content scrolled far down stops at its top",
         {0, 0},
         {200, 600},
         false,
         true,
         {0, -1000},
         {100, -300}},
        {"tall content scrolled a little moves a little",
         {0, -400},
         {200, 600},
         false,
         true,
         {0, 150},
         {100, -150}},
        {"short content sits at the top", {0, 0}, {200, 100}, false, true, {0, -50}, {100, 200}},
        {"a locked axis does not move",
         {0, -400},
         {600, 600},
         false,
         true,
         {-1000, 0},
         {100, -300}},
        {"wide content stops at its right end",
         {0, -400},
         {600, 600},
         true,
         false,
         {-1000, 0},
         {-300, -300}},
        {"narrow content sits at the left", {50, 0}, {100, 200}, true, false, {30, 0}, {100, 100}},
    };
    for (const Case& c : cases) {
        TestWorld world;
        Scene& scene = world.scene();
        GameObject& canvas = ui_test::makeCanvas(scene);
        GameObject& viewport =
            ui_test::makeWidget(scene, "viewport", canvas, {100, 100}, {200, 200});
        auto& scroll = viewport.addComponent<ScrollView>();
        scroll.horizontal = c.horizontal;
        scroll.vertical = c.vertical;
        scroll.content =
            ui_test::rectOf(ui_test::makeWidget(scene, "content", viewport, c.corner, c.size));
        // The clamp is part of the call, so the result can be read without running a frame.
        scroll.scrollBy(c.scroll);
        EXPECT_EQ(scroll.content->rect().min, c.min) << c.name;
    }
}

TEST(ScrollView, ContentThatShrinksIsPulledBackEveryFrame) {
    TestWorld world;
    Scene& scene = world.scene();
    GameObject& canvas = ui_test::makeCanvas(scene);
    GameObject& viewport = ui_test::makeWidget(scene, "viewport", canvas, {100, 100}, {200, 200});
    auto& scroll = viewport.addComponent<ScrollView>();
    scroll.content =
        ui_test::rectOf(ui_test::makeWidget(scene, "content", viewport, {0, -400}, {200, 600}));
    // The content's lower edge goes from y -300 to 100, level with the viewport's.
    scroll.scrollBy({0, 400});          // scrolled to the bottom
    scroll.content->sizeDelta.y = 100;  // most entries removed
    // No scroll call follows the change in size, so the frame itself has to move the content to
    // the top, y 200..300.
    world.frames(1);
    EXPECT_EQ(scroll.content->rect().max.y, 300.0f);
    EXPECT_EQ(scroll.content->rect().min.y, 200.0f);
}

TEST(ScrollView, ItsBarShowsThePartInViewAndHidesWhenEverythingFits) {
    struct Case {
        const char* name;
        float contentHeight;
        Vec2 scroll;
        bool barShown;
        // The thumb covers the share of the content in view. Half way down, the 600 high content
        // starts at y -100, so the viewport's 100..300 is the part from 200/600 to 400/600 of it.
        float thumbLow;  // the thumb's anchors along the track, 0 bottom to 1 top
        float thumbHigh;
    };
    // Viewport y 100..300 (200 tall).
    const std::vector<Case> cases = {
        {"at the top of three viewports of content", 600, {0, 0}, true, 2.0f / 3.0f, 1.0f},
        {"half way down", 600, {0, 200}, true, 1.0f / 3.0f, 2.0f / 3.0f},
        {"at the bottom", 600, {0, 1000}, true, 0.0f, 1.0f / 3.0f},
        {"content that fits", 150, {0, 0}, false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        TestWorld world;
        Scene& scene = world.scene();
        GameObject& canvas = ui_test::makeCanvas(scene);
        GameObject& viewport =
            ui_test::makeWidget(scene, "viewport", canvas, {100, 100}, {200, 200});
        auto& scroll = viewport.addComponent<ScrollView>();
        // The corner is chosen so that the content's top meets the viewport's top, whatever its
        // height.
        scroll.content = ui_test::rectOf(ui_test::makeWidget(
            scene, "content", viewport, {0, 200 - c.contentHeight}, {200, c.contentHeight}));
        GameObject& track = ui_test::makeWidget(scene, "track", canvas, {300, 100}, {10, 200});
        // The view is given the thumb, but it is the thumb's parent, the track, that gets hidden
        // when all fits.
        scroll.verticalBar = ui_test::rectOf(ui_test::makeWidget(scene, "thumb", track, {}, {}));
        scroll.scrollBy(c.scroll);
        world.frames(1);
        EXPECT_EQ(track.activeSelf(), c.barShown) << c.name;
        // With the bar hidden, the thumb's anchors in the table mean nothing.
        if (!c.barShown) continue;
        EXPECT_NEAR(scroll.verticalBar->anchorMin.y, c.thumbLow, 1e-5f) << c.name;
        EXPECT_NEAR(scroll.verticalBar->anchorMax.y, c.thumbHigh, 1e-5f) << c.name;
        // The anchors alone set the length: a third of the 200 high track is about 66.7.
        EXPECT_NEAR(scroll.verticalBar->rect().height(), 200.0f * (c.thumbHigh - c.thumbLow), 1e-3f)
            << c.name;
    }
}

// A fitted unit is the smaller of width / 800 and height / 450 in pixels. At 1024 x 768 that is
// 1.28 against 1.71, so 100 units give 128 pixels. At 2560 x 1080 it is 2.4 while the canvas draws
// at 3.2, so the widget has to be 240 / 3.2 = 75 canvas units wide.
TEST(FittedSize, AWidgetOnAWidthMatchedCanvasKeepsItsFittedSizeOnScreen) {
    struct Case {
        int width;
        int height;
        float pixels;  // the widget's side on screen: 100 fitted units
    };
    // 16:9 and 4:3 fit by width, so the two canvases agree; 21:9 fits by
    // height (2.4 pixels to a unit) where the matched canvas has 3.2.
    for (const Case c :
         {Case{1280, 720, 160.0f}, Case{1024, 768, 128.0f}, Case{2560, 1080, 240.0f}}) {
        TestWorld world;
        world.engine.screen() = {c.width, c.height};
        GameObject& canvas = ui_test::makeCanvas(world.scene());
        canvas.getComponent<Canvas>()->scaling = Canvas::Scaling::MatchWidth;
        GameObject& knob = ui_test::makeWidget(world.scene(), "knob", canvas, {10, 10}, {1, 1});
        knob.addComponent<FittedSize>().size = {100.0f, 100.0f};
        // The knob is made 1 x 1 and takes its fitted size during this frame.
        world.frames(1);
        const Rect onScreen = ui_test::rectOf(knob).screenRect();
        EXPECT_NEAR(onScreen.width(), c.pixels, 1.0f) << c.width;
        EXPECT_NEAR(onScreen.height(), c.pixels, 1.0f) << c.width;
    }
}
