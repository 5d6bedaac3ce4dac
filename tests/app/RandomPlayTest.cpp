// Random play through the real game set-up: every scene, seeded, with random
// sticks for both players, pointers anywhere on and off the screen, clicks on
// whatever button is shown and hostile text typed into whatever field is
// shown, a few thousand frames each. Nothing may crash (the sanitizer build
// runs this too), and no object may end up at a place that is not a number.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DebugOverlay.h"
#include "app/GameSetup.h"
#include "app/InputRouting.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/TempFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "shared/SceneNames.h"

using namespace platform;

namespace {

constexpr int kFrames = 3000;
// About how often a finger lands on a button or types into a field.
constexpr int kFramesPerClick = 12;
constexpr int kFramesPerText = 40;

// What a player (or a paste from anywhere) may put into a field.
const std::vector<std::string> kHostileTexts = {
    "",
    "0",
    "1e38,1e38,1e38,1e38,1e38,1e38,1e38,1e38,1e38,1e38,1e38,1e38,1e38,1e38,1e38,1e38,1e38,1e38,"
    "1e38,1e38,1e38,1e38,1e38,1e38,1e38,1e38,1e38,1e38,1e38,1e38",
    "-3e38,1e30,nan,inf,,1",
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
    "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
    "\xff\xfe\x01\n",
    std::string(5000, '9'),
};

template <typename Widget>
std::vector<Widget*> shown(Engine& engine) {
    std::vector<Widget*> found;
    for (const auto& object : engine.scene().objects()) {
        if (!object->activeInHierarchy()) continue;
        if (auto* widget = object->getComponent<Widget>()) found.push_back(widget);
    }
    return found;
}

}  // namespace

TEST(RandomPlay, EveryScenePlaysThousandsOfRandomFramesWithoutHarm) {
    const std::string_view scenes[] = {shared::kMenu, shared::kArcade, shared::kCreative,
                                       shared::kLocalMultiplayer, "Demo"};
    for (const std::string_view scene : scenes) {
        SCOPED_TRACE(std::string(scene));
        platform::testing::TempFolder folder;
        Log log;
        log.setEchoing(false);
        Engine engine;
        app::Options options;
        options.headless = true;
        options.scene = std::string(scene);
        options.frames = kFrames;
        options.seed = 7;
        options.seedGiven = true;
        options.prefs = folder / "prefs.json";
        ASSERT_TRUE(app::setUpGame(engine, options));

        std::mt19937 random(static_cast<unsigned>(scene.size()) * 7919u);
        std::uniform_real_distribution<float> axis(-1.0f, 1.0f);
        std::uniform_real_distribution<float> anywhere(-200.0f, 2200.0f);
        std::uniform_int_distribution<int> action(0, 2);
        app::InputRouting routing;
        app::DebugOverlay overlay;
        int frame = 0;
        engine.inputPhase = [&] {
            ++frame;
            engine.input().setHeldStick(1, {axis(random), axis(random)});
            engine.input().setHeldStick(2, {axis(random), axis(random)});
            engine.input().pushPointer({0,
                                        static_cast<PointerEvent::Action>(action(random)),
                                        {anywhere(random), anywhere(random)}});
            if (frame % kFramesPerClick == 0) {
                const auto buttons = shown<Button>(engine);
                if (!buttons.empty()) buttons[random() % buttons.size()]->click();
            }
            if (frame % kFramesPerText == 0) {
                const auto fields = shown<InputField>(engine);
                if (!fields.empty()) {
                    fields[random() % fields.size()]->enterText(
                        kHostileTexts[random() % kHostileTexts.size()]);
                }
            }
            routing.route(engine, overlay);
        };
        for (int i = 0; i < kFrames; ++i) engine.runFrame(1.0 / 60.0);
        for (const auto& object : engine.scene().objects()) {
            const Vec3 at = object->transform().position();
            EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y))
                << object->name << " in " << engine.activeSceneName();
        }
    }
}
