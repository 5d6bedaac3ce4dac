/*
 * Checks how a slider keeps its value within its bounds, first through its setters and then
 * through pointer presses. The table test needs no canvas: it replays setter calls and compares
 * the value, the bounds and the reported changes. The drag test lays out a bar with a fill and a
 * handle, so a pointer position becomes a value and the value becomes layout. In both, each step
 * starts from the state the one before it left.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/ui/PointerRouter.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiTestSupport.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// One setter call in a case's script. The bounds rule applies after each call, so the same calls
// in another order can give other values and events.
struct Op {
    enum What { Min, Max, Value } what;
    float v;
};

struct SliderCase {
    const char* name;
    bool wholeNumbers;
    std::vector<Op> ops;  // applied to a fresh slider: bounds 0..1, value 0
    float value;
    float minValue;
    float maxValue;
    // What onValueChanged reports, in order. A call that leaves the value alone adds nothing.
    std::vector<float> events;
};

}  // namespace

// The reversed pair shows how the value follows the bounds. At value 5, a minimum of 20 over a
// maximum of 10 gives the range 10..20, so 5 moves to the nearer end, 10. A maximum of 30 then
// gives 20..30, and 10 moves to 20.
TEST(Slider, BoundsAndValueRule) {
    const std::vector<SliderCase> cases = {
        {"value above the bounds goes to the upper bound",
         false,
         {{Op::Max, 10}, {Op::Value, 15}},
         10,
         0,
         10,
         {10}},
        {"value below the bounds goes to the lower bound",
         false,
         {{Op::Max, 10}, {Op::Value, 5}, {Op::Value, -3}},
         0,
         0,
         10,
         {5, 0}},
        {"a lower bound raised past the value drags it up",
         false,
         {{Op::Max, 10}, {Op::Value, 2}, {Op::Min, 4}},
         4,
         4,
         10,
         {2, 4}},
        {"an upper bound lowered past the value drags it down",
         false,
         {{Op::Max, 10}, {Op::Value, 8}, {Op::Max, 6}},
         6,
         0,
         6,
         {8, 6}},
        {"bounds that keep the value inside leave it and stay quiet",
         false,
         {{Op::Max, 10}, {Op::Value, 5}, {Op::Min, 1}, {Op::Max, 9}},
         5,
         1,
         9,
         {5}},
        {"setting the same value again is quiet",
         false,
         {{Op::Max, 10}, {Op::Value, 5}, {Op::Value, 5}},
         5,
         0,
         10,
         {5}},
        {"a pair set one bound at a time through a reversed pair",
         false,
         {{Op::Max, 10}, {Op::Value, 5}, {Op::Min, 20}, {Op::Max, 30}},
         20,
         20,
         30,
         {5, 10, 20}},
        {"whole numbers round halves to even",
         true,
         {{Op::Max, 10}, {Op::Value, 2.5f}, {Op::Value, 3.5f}, {Op::Value, 6.4f}},
         6,
         0,
         10,
         {2, 4, 6}},
        {"whole numbers yield to fractional bounds",
         true,
         {{Op::Min, 0.5f}, {Op::Max, 2.5f}, {Op::Value, 0.2f}},
         0.5f,
         0.5f,
         2.5f,
         {0.5f}},
        {"numbers that are not finite are refused",
         false,
         {{Op::Max, 10}, {Op::Value, 5}, {Op::Value, kNaN}, {Op::Min, -kInf}, {Op::Max, kInf}},
         5,
         0,
         10,
         {5}},
    };
    for (const SliderCase& c : cases) {
        TestWorld world;
        auto& slider = world.scene().createObject("slider").addComponent<Slider>();
        slider.wholeNumbers = c.wholeNumbers;
        std::vector<float> events;
        // Attached before the script runs, so a change caused by the first call is recorded too.
        slider.onValueChanged.add([&events](float v) { events.push_back(v); });
        for (const Op& op : c.ops) {
            if (op.what == Op::Min) slider.setMinValue(op.v);
            if (op.what == Op::Max) slider.setMaxValue(op.v);
            if (op.what == Op::Value) slider.setValue(op.v);
        }
        EXPECT_FLOAT_EQ(slider.value(), c.value) << c.name;
        EXPECT_FLOAT_EQ(slider.minValue(), c.minValue) << c.name;
        EXPECT_FLOAT_EQ(slider.maxValue(), c.maxValue) << c.name;
        EXPECT_EQ(events, c.events) << c.name;
    }
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "Slider \"slider\": refused"));
}

TEST(Slider, DraggingAlongTheRectSetsTheValueAndPlacesFillAndHandle) {
    TestWorld world;
    Scene& scene = world.scene();
    GameObject& canvas = ui_test::makeCanvas(scene);
    GameObject& bar = ui_test::makeWidget(scene, "bar", canvas, {100, 100}, {200, 20});
    auto& slider = bar.addComponent<Slider>();
    auto& fill = ui_test::rectOf(ui_test::makeWidget(scene, "fill", bar, {0, 0}, {0, 0}));
    // With a zero size and anchors at the bar's corners, the fill is exactly as wide as the span
    // between its anchors.
    fill.anchorMin = {0, 0};
    fill.anchorMax = {1, 1};
    auto& handle = ui_test::rectOf(ui_test::makeWidget(scene, "handle", bar, {0, 0}, {10, 20}));
    slider.fillRect = fill;
    slider.handleRect = handle;
    slider.setMaxValue(10);

    PointerRouter router;
    // The bar covers x 100..300, so 150 is (150 - 100) / 200 = 0.25 along it: 2.5 on bounds 0..10,
    // and a fill of 0.25 * 200 = 50 units.
    router.routePointers(scene, {ui_test::down(1, 150, 110)});
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    EXPECT_FLOAT_EQ(fill.rect().width(), 50.0f);
    EXPECT_FLOAT_EQ(handle.anchorMin.x, 0.25f);
    // The finger keeps the slider while it wanders off, and the value stops at the end.
    router.routePointers(scene, {ui_test::move(1, 500, 300)});
    EXPECT_FLOAT_EQ(slider.value(), 10.0f);
    EXPECT_FLOAT_EQ(fill.rect().width(), 200.0f);
    router.routePointers(scene, {ui_test::move(1, 250, 0), ui_test::up(1, 250, 0)});
    EXPECT_FLOAT_EQ(slider.value(), 7.5f);

    // Reversed bounds run from minValue at the left end.
    slider.setMinValue(10);
    // A press at 120 is 0.1 along the bar, and 10 + 0.1 * (0 - 10) = 9.
    slider.setMaxValue(0);
    router.routePointers(scene, {ui_test::down(2, 120, 110), ui_test::up(2, 120, 110)});
    EXPECT_FLOAT_EQ(slider.value(), 9.0f);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.1f);

    slider.interactable = false;
    // At 290 the fraction is 0.95, which would give 0.5 if the press were taken.
    router.routePointers(scene, {ui_test::down(3, 290, 110), ui_test::up(3, 290, 110)});
    EXPECT_FLOAT_EQ(slider.value(), 9.0f);
}
