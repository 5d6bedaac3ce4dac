/*
 * Runs small animation sets in a test world and checks which state an Animator is in and which
 * picture it has put into the SpriteRenderer beside it. The sets are built by AnimationSet::create
 * from states, a default state and transitions with conditions. A test sets floats or triggers,
 * steps the world, and then looks: parameters take effect on the next frame, not at the call. Most
 * tests go through Animated, which holds the world and the one object in it.
 */
#include "platform/render/Animator.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using testing_support::TestWorld;
using Cond = AnimationCondition;

constexpr const char* kDirection = "Player direction";

// A plane that is never drawn upside down: one state per quarter of heading.
AnimationSetRef planeSet(const std::string& skin) {
    auto state = [&](const char* name) { return AnimationState{name, {skin + " " + name}}; };
    // These transitions name no source state, so they apply from any state, and all conditions of
    // one must hold together. "left" needs two of them because its quarter spans the point where
    // the heading jumps from 180 to -180: 170 meets the first and -170 the second.
    return AnimationSet::create(
        skin, {state("right"), state("up"), state("left"), state("down")}, "right",
        {{"", "up", {Cond::greater(kDirection, 45.0f), Cond::less(kDirection, 135.0f)}},
         {"", "left", {Cond::greater(kDirection, 135.0f)}},
         {"", "left", {Cond::less(kDirection, -135.0f)}},
         {"", "down", {Cond::greater(kDirection, -135.0f), Cond::less(kDirection, -45.0f)}},
         {"", "right", {Cond::greater(kDirection, -45.0f), Cond::less(kDirection, 45.0f)}}});
}

// Owns the world along with pointers to two components living in it, so the pointers are good for
// as long as this object is.
struct Animated {
    TestWorld world;
    SpriteRenderer* sprite = nullptr;
    Animator* animator = nullptr;

    explicit Animated(AnimationSetRef set) {
        GameObject& o = world.scene().createObject("Plane");
        sprite = &o.addComponent<SpriteRenderer>();
        animator = &o.addComponent<Animator>();
        animator->setController(std::move(set));
    }
};

TEST(Animator, FloatThresholdsPickTheState) {
    struct Case {
        float direction;
        const char* state;
    };
    Animated plane(planeSet("boost"));
    plane.world.frames(1);
    EXPECT_EQ(plane.animator->currentState(), "right");
    EXPECT_EQ(plane.sprite->picture, "boost right");
    // The order matters, as each case starts in the state the one before it left. 46 leads to
    // "up", and 45 then stays there, being neither above nor below 45; coming from "right" it
    // would have stayed "right".
    for (const Case& c : {Case{90.0f, "up"}, Case{170.0f, "left"}, Case{-170.0f, "left"},
                          Case{-90.0f, "down"}, Case{10.0f, "right"}, Case{46.0f, "up"},
                          // On a threshold no transition holds: the state stays.
                          Case{45.0f, "up"}, Case{-44.0f, "right"}}) {
        plane.animator->setFloat(kDirection, c.direction);
        plane.world.frames(1);
        EXPECT_EQ(plane.animator->currentState(), c.state) << c.direction;
        EXPECT_EQ(plane.sprite->picture, std::string("boost ") + c.state) << c.direction;
    }
    EXPECT_FLOAT_EQ(plane.animator->getFloat(kDirection), -44.0f);
    EXPECT_FLOAT_EQ(plane.animator->getFloat("never set"), 0.0f);
}

// "shake" has two pictures at 10 a second, does not loop and goes on to "idle". It can be reached
// from any state by one trigger, or from "idle" by another trigger that also needs Strength above
// 1.
AnimationSetRef shakeSet() {
    return AnimationSet::create(
        "coins", {{"idle", {"idle"}}, {"shake", {"shake 0", "shake 1"}, 10.0f, false, "idle"}},
        "idle",
        {{"", "shake", {Cond::trigger("NoCoins")}},
         {"idle", "shake", {Cond::trigger("Nudge"), Cond::greater("Strength", 1.0f)}}});
}

TEST(Animator, TriggerFiresOnceAndANonLoopingStateReturns) {
    Animated shop(shakeSet());
    shop.world.frames(1);
    shop.animator->setTrigger("NoCoins");
    // Setting a trigger only marks it; the frame that takes the transition uses it up, as the
    // check after that frame shows.
    EXPECT_TRUE(shop.animator->triggerSet("NoCoins"));
    shop.world.frames(1);
    EXPECT_EQ(shop.animator->currentState(), "shake");
    EXPECT_EQ(shop.sprite->picture, "shake 0");
    EXPECT_FALSE(shop.animator->triggerSet("NoCoins"));
    // Two frames at 10 a second: the second shows from 0.1 s, the state ends at 0.2 s.
    shop.world.frames(7);
    EXPECT_EQ(shop.sprite->picture, "shake 1");
    shop.world.frames(6);
    EXPECT_EQ(shop.animator->currentState(), "idle");
    EXPECT_EQ(shop.sprite->picture, "idle");
}

TEST(Animator, TriggerWaitsForItsOtherConditionsAndCanBeReset) {
    Animated shop(shakeSet());
    shop.animator->setTrigger("Nudge");
    // Strength was never set and reads as 0, so the transition does not hold. The trigger is kept
    // through these frames and fires once Strength is high enough.
    shop.world.frames(3);
    EXPECT_EQ(shop.animator->currentState(), "idle");
    EXPECT_TRUE(shop.animator->triggerSet("Nudge"));
    shop.animator->setFloat("Strength", 2.0f);
    shop.world.frames(1);
    EXPECT_EQ(shop.animator->currentState(), "shake");
    EXPECT_FALSE(shop.animator->triggerSet("Nudge"));

    // Long enough for the shake to run out and return to "idle", so that the last check can tell a
    // trigger that was reset from one that fired.
    shop.world.frames(20);
    shop.animator->setTrigger("NoCoins");
    shop.animator->resetTrigger("NoCoins");
    shop.world.frames(1);
    EXPECT_EQ(shop.animator->currentState(), "idle");
}

TEST(Animator, LoopingFramesAdvanceOnGameTime) {
    Animated spinner(AnimationSet::create("spin", {{"spin", {"a", "b", "c"}, 10.0f}}, "spin", {}));
    struct Step {
        int frames;
        float timeScale;
        const char* picture;
    };
    // 10 frames a second: each picture shows 0.1 s of game time, then it wraps.
    for (const Step& s : {Step{3, 1.0f, "a"}, Step{4, 1.0f, "b"}, Step{6, 1.0f, "c"},
                          Step{6, 1.0f, "a"}, Step{6, 0.5f, "a"}, Step{7, 0.5f, "b"}}) {
        spinner.world.engine.time().timeScale = s.timeScale;
        spinner.world.frames(s.frames);
        EXPECT_EQ(spinner.sprite->picture, s.picture) << s.frames << " frames at " << s.timeScale;
    }
}

TEST(Animator, AFromAnyStateTransitionDoesNotRestartItsTarget) {
    Animated plane(AnimationSet::create("flying",
                                        {{"idle", {"idle"}}, {"fly", {"fly 0", "fly 1"}, 10.0f}},
                                        "idle", {{"", "fly", {Cond::greater("Speed", 1.0f)}}}));
    // The condition now holds on every frame, also while already in "fly". If it restarted the
    // state each time, the animation would be stuck on "fly 0".
    plane.animator->setFloat("Speed", 2.0f);
    plane.world.frames(8);
    EXPECT_EQ(plane.sprite->picture, "fly 1");
}

TEST(Animator, SwappingTheSetStartsItsDefaultAndKeepsParameters) {
    Animated plane(planeSet("boost"));
    plane.animator->setFloat(kDirection, 90.0f);
    plane.world.frames(1);
    EXPECT_EQ(plane.sprite->picture, "boost up");

    plane.animator->setController(planeSet("katana"));
    // The new set is in its default state at once, before any frame. The heading of 90 is kept, so
    // the next frame moves on to "up" in the new skin.
    EXPECT_EQ(plane.animator->currentState(), "right");
    plane.world.frames(1);
    EXPECT_EQ(plane.sprite->picture, "katana up");

    // Without a set there is no state, but the sprite keeps the last picture it was given.
    plane.animator->setController(nullptr);
    plane.world.frames(1);
    EXPECT_EQ(plane.animator->currentState(), "");
    EXPECT_EQ(plane.sprite->picture, "katana up");
}

TEST(AnimationSet, MistakesAreWarnedAndDropped) {
    testing_support::TestWorld quiet;
    // The second "a" is dropped, while "b" is kept despite its missing frames, zero rate and
    // unknown follow-up, which becomes -1. The unknown default falls back to the first state. Of
    // the four transitions only the last is usable, and its target "b" has index 1.
    const AnimationSetRef set = AnimationSet::create(
        "broken", {{"a", {"a"}}, {"a", {"again"}}, {"b", {}, 0.0f, false, "nowhere"}}, "missing",
        {{"a", "ghost", {Cond::trigger("t")}},
         {"", "b", {}},
         {"a", "b", {Cond::greater("", 1.0f)}},
         {"a", "b", {Cond::trigger("go")}}});
    EXPECT_EQ(set->states().size(), 2u);
    EXPECT_EQ(set->defaultState(), 0);
    EXPECT_EQ(set->nextStateOf(1), -1);
    ASSERT_EQ(set->transitions().size(), 1u);
    EXPECT_EQ(set->transitions()[0].to, 1);
    for (const char* said : {"given twice", "no frames", "no positive frame rate", "\"missing\"",
                             "unknown state \"nowhere\"", "names an unknown state",
                             "has no condition", "without a parameter"}) {
        EXPECT_TRUE(Log::contains(LogLevel::Warning, said)) << said;
    }
}

TEST(Animator, WarnsOnceWithoutASprite) {
    TestWorld world;
    GameObject& o = world.scene().createObject("Bare");
    o.addComponent<Animator>().setController(planeSet("boost"));
    // Several frames, because the lack of a sprite is met again on each and must still be reported
    // a single time.
    world.frames(3);
    int warnings = 0;
    for (const LogLine& line : Log::lines()) {
        if (line.text.find("no SpriteRenderer") != std::string::npos) ++warnings;
    }
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace platform
