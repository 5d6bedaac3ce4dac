// The combo read-out of "Arcade" as the scene builds it: the text swells at
// every kill of a chain and settles back on real time, so slow motion does
// not leave it swollen.
#include "scenes/ScoreUi.h"

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "player/Playercontroller.h"
#include "scoring/KillCredit.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

struct ComboUiWorld {
    TestWorld world{{}, "Arcade"};
    player::Playercontroller* pc = nullptr;
    scoring::Combo* combo = nullptr;
    Text* text = nullptr;
    float rest = 0.0f;

    ComboUiWorld() {
        Scene& scene = world.scene();
        GameObject& plane = scene.createObject("Player");
        pc = &plane.addComponent<player::Playercontroller>();
        // Only its health counts here: it neither flies nor sets the time scale.
        pc->enabled = false;
        GameObject& canvas = scene.createObject("Canvas");
        canvas.addComponent<Canvas>();
        combo = &scenes::buildComboUi(scene, canvas, plane);
        text = combo->combotext.get();
        world.frames(1);
        rest = text->fontSize;
    }
    void kill() { scoring::creditKill(*pc, combo, "bullet", true); }
};

TEST(ScoreUi, TheComboTextSwellsAtEachKillAndSettlesBack) {
    ComboUiWorld w;
    w.world.frames(10);
    EXPECT_FLOAT_EQ(w.text->fontSize, w.rest);

    for (int kill = 1; kill <= 2; ++kill) {
        w.kill();
        w.world.frames(1);
        EXPECT_GT(w.text->fontSize, w.rest * 1.5f) << "kill " << kill;
        w.world.frames(3);
        const float shrinking = w.text->fontSize;
        EXPECT_LT(shrinking, w.rest * 1.5f) << "kill " << kill;
        EXPECT_GT(shrinking, w.rest) << "kill " << kill;
        w.world.frames(20);
        EXPECT_FLOAT_EQ(w.text->fontSize, w.rest) << "kill " << kill;
    }
}

TEST(ScoreUi, InSlowMotionTheComboTextSettlesAsFastAsAtFullSpeed) {
    ComboUiWorld w;
    w.world.engine.time().timeScale = 0.1f;
    w.kill();
    w.world.frames(1);
    EXPECT_GT(w.text->fontSize, w.rest * 1.5f);
    // A third of a real second: far less than a third of a game second.
    w.world.frames(20);
    EXPECT_FLOAT_EQ(w.text->fontSize, w.rest);
}

}  // namespace
