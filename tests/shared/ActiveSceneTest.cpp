/*
 * Checks how the name of an engine's current scene is matched against one or more mode names.
 * Empty scenes opened under various names cover the comparison, a queued switch is observed on
 * both sides of the frame that carries it out, and a bare engine covers having no scene.
 */
#include "shared/ActiveScene.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TestWorld.h"

namespace {

using shared::activeSceneIs;
using testing_support::TestWorld;

// Modes are told apart by exact names: a scene whose name only starts with,
// or differs in case from, a mode's name is not that mode.
TEST(ActiveScene, MatchesOnlyTheExactNameOfTheSceneInPlay) {
    struct Case {
        std::string active;
        bool arcade;
        bool arcadeOrCreative;
        bool localMultiplayer;
    };
    // "Local" tests the reverse of a longer name: it is only the beginning of a mode's name.
    // "Arcade " differs by its trailing space alone.
    const Case cases[] = {
        {"Arcade", true, true, false},
        {"Creative", false, true, false},
        {"Local Multiplayer", false, false, true},
        {"Menu", false, false, false},
        {"arcade", false, false, false},
        {"Arcade ", false, false, false},
        {"Local", false, false, false},
    };
    for (const Case& c : cases) {
        TestWorld world({}, c.active);
        EXPECT_EQ(activeSceneIs(world.engine, shared::kArcade), c.arcade) << c.active;
        EXPECT_EQ(activeSceneIs(world.engine, shared::kArcade, shared::kCreative),
                  c.arcadeOrCreative)
            << c.active;
        // The order of the names must not matter: "Creative" matches the second name above and the
        // first one here.
        EXPECT_EQ(activeSceneIs(world.engine, shared::kCreative, shared::kArcade),
                  c.arcadeOrCreative)
            << c.active;
        EXPECT_EQ(activeSceneIs(world.engine, shared::kLocalMultiplayer), c.localMultiplayer)
            << c.active;
    }
}

TEST(ActiveScene, FollowsTheSceneSwitchAtTheEndOfTheFrame) {
    TestWorld world({}, std::string(shared::kArcade));
    world.engine.registerScene(std::string(shared::kMenu), [](platform::Scene&) {});
    // This only requests the switch, so code running later in the same frame still sees the old
    // mode.
    world.engine.loadScene(shared::kMenu);
    EXPECT_TRUE(activeSceneIs(world.engine, shared::kArcade));
    world.frames(1);
    EXPECT_FALSE(activeSceneIs(world.engine, shared::kArcade));
    EXPECT_TRUE(activeSceneIs(world.engine, shared::kMenu));
}

TEST(ActiveScene, NoSceneIsNoMode) {
    platform::Engine engine;
    EXPECT_FALSE(activeSceneIs(engine, shared::kMenu, shared::kArcade, shared::kCreative,
                               shared::kLocalMultiplayer, shared::kSampleScene));
}

}  // namespace
