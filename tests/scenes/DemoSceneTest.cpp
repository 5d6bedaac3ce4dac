// The engine demo's music filter: the F key and the filter button both
// switch it between muffled and open, and the button's caption follows.
#include "scenes/DemoScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuilder.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

struct DemoWorld {
    TestWorld world{scenes::buildDemoScene, "Demo"};
    std::vector<std::string> keys;

    DemoWorld() {
        world.engine.inputPhase = [this] {
            for (const auto& k : keys) world.engine.input().pressKey(k);
            keys.clear();
        };
        world.frames(1);
    }
    float cutoff() {
        return world.scene()
            .find("Main Camera")
            ->getComponent<AudioLowPassFilter>()
            ->cutoffFrequency;
    }
    const std::string& caption() {
        return scenes::caption(*world.scene().find("FilterButton")->getComponent<Button>()).text;
    }
    void press(const char* key) {
        keys.push_back(key);
        world.frames(1);
    }
    void clickFilter() {
        world.scene().find("FilterButton")->getComponent<Button>()->onClick.invoke();
        world.frames(1);
    }
};

TEST(DemoScene, TheFKeyAndTheButtonMuffleAndOpenTheMusic) {
    DemoWorld demo;
    EXPECT_FLOAT_EQ(demo.cutoff(), 22000.0f);
    EXPECT_EQ(demo.caption(), "Filter: off (F)");

    demo.press("F");
    EXPECT_FLOAT_EQ(demo.cutoff(), 600.0f);
    EXPECT_EQ(demo.caption(), "Filter: on (F)");
    demo.world.frames(5);
    EXPECT_FLOAT_EQ(demo.cutoff(), 600.0f) << "a press switches once, not every frame";

    demo.clickFilter();
    EXPECT_FLOAT_EQ(demo.cutoff(), 22000.0f);
    EXPECT_EQ(demo.caption(), "Filter: off (F)");

    demo.clickFilter();
    EXPECT_FLOAT_EQ(demo.cutoff(), 600.0f);
    demo.press("G");
    EXPECT_FLOAT_EQ(demo.cutoff(), 600.0f) << "only F switches the filter";
}

}  // namespace
