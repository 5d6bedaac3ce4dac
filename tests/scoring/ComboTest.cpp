// The combo chain: its shrinking windows, its bonus, its display and its
// slow-motion drain, with real kill credits in a real engine.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "player/Playercontroller.h"
#include "scenes/ScoreUi.h"
#include "scoring/Combo.h"
#include "scoring/KillCredit.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

struct ComboWorld {
    TestWorld world{{}, "Arcade"};
    player::Playercontroller* pc = nullptr;
    scoring::Combo* combo = nullptr;

    explicit ComboWorld(float window = 3.0f, float decrease = 0.5f) {
        Scene& scene = world.scene();
        GameObject& plane = scene.createObject("Player");
        pc = &plane.addComponent<player::Playercontroller>();
        // Neither flies nor sets the time scale: only its score and health count.
        pc->enabled = false;
        GameObject& canvas = scene.createObject("Canvas");
        canvas.addComponent<Canvas>();
        combo = &scenes::buildComboUi(scene, canvas, plane);
        combo->combotimelimitdefault = window;
        combo->combodecrease = decrease;
        world.frames(1);
    }
    void kill(const char* credit = "bullet") { scoring::creditKill(*pc, combo, credit, true); }
    bool textShown() const { return combo->combotextgameobj->activeSelf(); }
    bool sliderShown() const { return combo->comboslideritem->activeSelf(); }
};

}  // namespace

TEST(Combo, EachKillShortensTheWindowUntilTheSixthEndsTheChain) {
    ComboWorld w;
    struct Step {
        float window;
        int bonus;
    };
    const Step steps[] = {{2.5f, 0}, {2.0f, 1}, {1.5f, 2}, {1.0f, 3}, {0.5f, 4}, {0.0f, 5}};
    for (const Step& step : steps) {
        const int before = w.pc->score;
        w.combo->combo();
        EXPECT_FLOAT_EQ(w.combo->combotimelimit, step.window) << step.bonus;
        EXPECT_FLOAT_EQ(w.combo->combotimer, step.window) << step.bonus;
        EXPECT_EQ(w.pc->score - before, step.bonus);
        w.world.frames(1);
        // The frame of a kill shows a full slider tinted by how far the
        // window has shrunk; once the window is gone, an empty slider and
        // the colour of a fresh chain.
        const bool gone = step.window <= 0.0f;
        EXPECT_FLOAT_EQ(w.combo->comboslider->value(), gone ? 0.0f : 1.0f);
        const Color tint = w.combo->colorgradient.evaluate(gone ? 1.0f : step.window / 3.0f);
        EXPECT_FLOAT_EQ(w.combo->currentcolor.g, tint.g) << step.bonus;
        EXPECT_FLOAT_EQ(w.combo->combotext->color.b, tint.b) << step.bonus;
    }
    // The empty window was found by the frame after the sixth kill.
    EXPECT_EQ(w.combo->combocount, 0);
    EXPECT_FLOAT_EQ(w.combo->combotimelimit, 3.0f);
    EXPECT_FALSE(w.sliderShown());
}

TEST(Combo, CreditedKillsShowTheChain) {
    ComboWorld w;
    w.kill();
    w.world.frames(1);
    EXPECT_EQ(w.pc->score, 1);
    EXPECT_EQ(w.combo->combocount, 1);
    EXPECT_TRUE(w.sliderShown());
    EXPECT_FALSE(w.textShown());

    w.kill();
    w.kill();
    w.world.frames(1);
    EXPECT_EQ(w.pc->score, 6);
    EXPECT_TRUE(w.textShown());
    EXPECT_EQ(w.combo->combotext->text, "combo X3");

    // Rammed: the point, and the chain is over.
    w.kill("player");
    w.world.frames(1);
    EXPECT_EQ(w.pc->score, 7);
    EXPECT_EQ(w.combo->combocount, 0);
    EXPECT_FALSE(w.textShown());
    EXPECT_FALSE(w.sliderShown());
}

TEST(Combo, HealthDecidesThePointAndTheStep) {
    struct Case {
        float health;
        int points;
        int chain;
    };
    for (const Case c : {Case{100.0f, 1, 1}, Case{0.0f, 1, 0}, Case{-1.0f, 0, 0}}) {
        ComboWorld w;
        w.pc->health = c.health;
        w.kill();
        EXPECT_EQ(w.pc->score, c.points) << c.health;
        EXPECT_EQ(w.combo->combocount, c.chain) << c.health;
    }
}

TEST(Combo, ADeadPlayerSeesNoComboDisplay) {
    ComboWorld w;
    w.kill();
    w.kill();
    w.pc->health = -10.0f;
    w.world.frames(1);
    EXPECT_FALSE(w.textShown());
    EXPECT_FALSE(w.sliderShown());
}

TEST(Combo, AKillBeforeTheEmptyWindowIsNoticedStillChains) {
    ComboWorld w;
    w.kill();
    w.combo->combotimer = 0.0f;
    w.kill();
    EXPECT_EQ(w.combo->combocount, 2);
    EXPECT_FLOAT_EQ(w.combo->combotimelimit, 2.0f);
}

TEST(Combo, InSlowMotionTheWindowDrainsAtTheSquareOfTheTimeScale) {
    // A 2-second window at half speed lasts 8 real seconds: 480 frames.
    ComboWorld w(2.5f, 0.5f);
    w.world.engine.time().timeScale = 0.5f;
    w.kill();
    ASSERT_FLOAT_EQ(w.combo->combotimer, 2.0f);
    w.world.frames(470);
    EXPECT_EQ(w.combo->combocount, 1);
    EXPECT_GT(w.combo->combotimer, 0.0f);
    w.world.frames(20);
    EXPECT_EQ(w.combo->combocount, 0);
}
