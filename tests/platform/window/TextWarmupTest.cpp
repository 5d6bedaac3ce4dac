#include "platform/window/TextWarmup.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestSupport.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Each label asks for a family no machine has, so the one error line about it
// tells whether its font was looked up.
struct Label {
    const char* family;
    const char* text;
    bool shown;
    bool onWorldCanvas;
    bool warmed;
};

const std::vector<Label> kLabels = {
    {"Warmup Missing Shown", "Play 123", true, false, true},
    {"Warmup Missing Hidden", "Hidden", false, false, false},
    {"Warmup Missing World", "In the sky", true, true, false},
    {"Warmup Missing Wide", "\xe4\xbd\xa0\xe5\xa5\xbd", true, false, false},
    {"Warmup Missing Empty", "", true, false, false},
};

std::vector<Uint8> pixels(const ui_test::Offscreen& screen) {
    const auto* bytes = static_cast<const Uint8*>(screen.surface->pixels);
    return {bytes, bytes + screen.surface->pitch * screen.surface->h};
}

TEST(TextWarmup, CutsTheFontsOfShownScreenLabelsOnlyAndLeavesTheFrameAsItWouldBe) {
    Log::setEcho(false);
    TestWorld world;
    world.engine.screen() = {400, 300};
    Scene& scene = world.scene();
    GameObject& screenCanvas = ui_test::makeCanvas(scene);
    GameObject& worldCanvas = ui_test::makeCanvas(scene, 0, "World canvas");
    worldCanvas.getComponent<Canvas>()->worldSpace = true;
    std::vector<Text*> texts;
    for (const Label& l : kLabels) {
        GameObject& parent = l.onWorldCanvas ? worldCanvas : screenCanvas;
        auto& text =
            ui_test::makeWidget(scene, l.family, parent, {0, 0}, {800, 600}).addComponent<Text>();
        text.fontFamily = l.family;
        text.text = l.text;
        text.fontSize = 80;
        text.gameObject().setActive(l.shown);
        texts.push_back(&text);
    }

    ui_test::Offscreen cold(400, 300);
    ui_test::Offscreen warm(400, 300);
    Log::clear();
    warmTexts(warm.caches.fonts, scene);
    for (const Label& l : kLabels) {
        EXPECT_EQ(Log::contains(LogLevel::Error, l.family), l.warmed) << l.family;
    }
    // Read only: nothing is laid out or counted as drawn.
    for (const Text* text : texts) EXPECT_EQ(text->drawnHeight, 0.0f) << text->fontFamily;

    cold.draw(scene);
    warm.draw(scene);
    EXPECT_GT(cold.count(0, 0, 400, 300, ui_test::lit), 0);
    EXPECT_TRUE(pixels(cold) == pixels(warm));
}

}  // namespace
