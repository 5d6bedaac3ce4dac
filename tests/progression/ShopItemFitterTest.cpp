// The older shop's cards follow the screen's aspect every frame, and its
// scroll binding moves the grid one step to the left.
#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/RectTransform.h"
#include "progression/ShopItemFitter.h"
#include "support/TestWorld.h"

using namespace platform;
using progression::ShopItemFitter;

namespace {

// Builds the smallest tree the fitter needs: a canvas with one child holding the rectangle, the
// grid and the fitter. The grid is added first because the fitter is handed a reference to it.
void buildGrid(Scene& scene) {
    GameObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<Canvas>();
    GameObject& content = scene.createObject("ShopContent", &canvas);
    content.addComponent<RectTransform>();
    auto& grid = content.addComponent<GridLayout>();
    content.addComponent<ShopItemFitter>().grid = grid;
}

GridLayout& gridOf(testing_support::TestWorld& world) {
    return *world.scene().findComponent<GridLayout>();
}

}  // namespace

// The expected cell is 250 by 333 divided by width over height. At 1280 by 720 the aspect is
// 1.7778, which gives 140.625 by 187.3125; at 720 by 1440 it is 0.5, which doubles both sides to
// 500 by 666.
TEST(ShopItemFitter, CellsShrinkAsTheScreenWidensAndFollowAResize) {
    struct Case {
        int width;
        int height;
        Vec2 cell;
    };
    testing_support::TestWorld world(buildGrid);
    for (const Case& c : {Case{800, 800, {250.0f, 333.0f}}, Case{1280, 720, {140.625f, 187.3125f}},
                          Case{720, 1440, {500.0f, 666.0f}}}) {
        world.engine.screen() = {c.width, c.height};
        world.frames(1);
        EXPECT_FLOAT_EQ(gridOf(world).cellSize.x, c.cell.x) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(gridOf(world).cellSize.y, c.cell.y) << c.width << "x" << c.height;
    }
    // A screen with no height has no aspect: the cells keep the last size.
    world.engine.screen() = {1280, 0};
    world.frames(1);
    // The 500 is left over from the 720 by 1440 case, the last one in the loop, so this check
    // depends on the order of the cases.
    EXPECT_FLOAT_EQ(gridOf(world).cellSize.x, 500.0f);
}

TEST(ShopItemFitter, SetScrollMovesTheGridLeftByOneStepEachCall) {
    testing_support::TestWorld world(buildGrid);
    auto& fitter = *world.scene().findComponent<ShopItemFitter>();
    auto& rect = *gridOf(world).gameObject().getComponent<RectTransform>();
    // The height is remembered instead of assumed, since the scroll may change x alone.
    const float y = rect.anchoredPosition.y;
    fitter.setScroll();
    // A second call shows that the steps add up: two moves of 4000 to the left end at -8000, where
    // setting a fixed position would stop at -4000.
    fitter.setScroll();
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, -8000.0f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, y);
}
