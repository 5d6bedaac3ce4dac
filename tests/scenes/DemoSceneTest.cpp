// The engine demo's music filter: the F key and the filter button both
// switch it between muffled and open, and the button's caption follows; the
// demo's own pause stops the clock and gives back the speed it found.
#include "scenes/DemoScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuilder.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Runs the demo scene with scripted keys. A test queues a key name, and the engine's input phase
// presses it during the next frame and empties the queue, so one press() gives one frame of input.
// The button is driven through its click event instead, and both routes are judged by the camera's
// low-pass cutoff and the button's caption.
struct DemoWorld {
    TestWorld world{scenes::buildDemoScene, "Demo"};
    std::vector<std::string> keys;

    DemoWorld() {
        // The callback keeps a pointer to this object, so a DemoWorld must stay where it was built
        // for as long as its engine runs frames.
        world.engine.inputPhase = [this] {
            for (const auto& k : keys) world.engine.input().pressKey(k);
            // Left in the queue, a key would be pressed again on every later frame and keep
            // switching the filter.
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

    // The filter is muffled again first, so the unrelated key is tried against 600 and a wrong
    // switch would show as 22000.
    demo.clickFilter();
    EXPECT_FLOAT_EQ(demo.cutoff(), 600.0f);
    demo.press("G");
    EXPECT_FLOAT_EQ(demo.cutoff(), 600.0f) << "only F switches the filter";
}

}  // namespace

TEST(DemoScene, ThePauseStopsTheClockAndResumesAtTheSpeedItFound) {
    DemoWorld demo;
    Time& time = demo.world.engine.time();
    GameObject& canvas = *demo.world.scene().find("Canvas");
    GameObject& panel = *canvas.findInChildren("PausePanel");
    GameObject& flyer = *demo.world.scene().find("Flyer");
    // Half speed rather than 1, so a resume that simply set normal speed would fail the last
    // check.
    time.timeScale = 0.5f;
    ASSERT_TRUE(canvas.findInChildren("PauseButton")->getComponent<Button>()->click());
    demo.world.frames(1);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FLOAT_EQ(time.timeScale, 0.0f);
    // Taken after the pause has had its frame, so the 30 frames that follow must not move the
    // flyer at all.
    const Vec3 still = flyer.transform().position();
    demo.world.frames(30);
    EXPECT_FLOAT_EQ(flyer.transform().position().y, still.y);

    ASSERT_TRUE(panel.findInChildren("Resume")->getComponent<Button>()->click());
    demo.world.frames(1);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FLOAT_EQ(time.timeScale, 0.5f);
}
