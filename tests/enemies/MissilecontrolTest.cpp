// The missile spawner: when it releases, where it places, what it hands
// over, and clearing every missile under it.
#include <gtest/gtest.h>

#include "enemies/EnemyWorld.h"
#include "enemies/Missilecontrol.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "scenes/MissileSpawner.h"
#include "shared/PrefKeys.h"

using namespace platform;
using testing_support::EnemyWorld;

namespace {

// An enemy world with one plane and the game's own spawner aimed at it. The plane is declared
// before the spawner because the spawner is built from it, and members initialise in that order.
struct SpawnerWorld : EnemyWorld {
    player::Playercontroller& pc;
    enemies::Missilecontrol& spawner;

    explicit SpawnerWorld(std::string sceneName = "Test", Vec2 playerAt = {0.0f, 0.0f})
        : EnemyWorld(std::move(sceneName)),
          pc(plane("Player", playerAt)),
          spawner(scenes::buildMissileSpawner(scene(), pc)) {
        // Missiles that only drift upward, so none ends while it is counted.
        spawner.maxaccelleration = 0.0f;
        spawner.gravity = 0.0f;
    }
    // Counts all children of the spawner, whoever put them there. A destroyed missile drops out
    // only once a frame has run.
    int missiles() const { return static_cast<int>(spawner.gameObject().children().size()); }
};

}  // namespace

// The score gates the release but not the timer: after ten seconds below the requirement the wait
// is already over, so reaching the score brings a missile almost at once.
TEST(Missilecontrol, NothingBeforeTheRequirementThenAMissileInTheFirstOrSecondFrame) {
    // Several seeds, because the wait has a random part and the bound of two frames must hold for
    // each of them.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SpawnerWorld w;
        w.world.engine.random().seed(seed);
        w.spawner.spawnrequirement = 3.0f;
        w.pc.score = 2;
        w.frames(600);  // 10 s: the timer runs on regardless
        ASSERT_EQ(w.missiles(), 0);
        w.pc.score = 3;
        int frames = 0;
        // The cap of 10 frames ends the loop if no missile ever comes, and the check below then
        // reports it.
        while (w.missiles() == 0 && frames < 10) {
            w.frames(1);
            ++frames;
        }
        EXPECT_GE(frames, 1) << seed;
        EXPECT_LE(frames, 2) << seed;
    }
}

TEST(Missilecontrol, WithoutRandomnessTheNextMissileComesTheFirstFrameAfterSpawnrate) {
    SpawnerWorld w;
    w.spawner.spawnrate = 1.0f;
    w.spawner.spawnrandom = 0.0f;
    // 1/64 s frames add up exactly: the timer is exactly 1 after 64 frames,
    // which is not past spawnrate yet.
    int lastSpawn = 0;
    std::vector<int> gaps;
    // 320 frames hold five releases: with the first in frame 2, the others follow in frames 67,
    // 132, 197 and 262.
    for (int frame = 1; frame <= 64 * 5; ++frame) {
        const int before = w.missiles();
        w.world.frames(1, 1.0 / 64.0);
        if (w.missiles() > before) {
            gaps.push_back(frame - lastSpawn);
            lastSpawn = frame;
        }
    }
    ASSERT_GE(gaps.size(), 4u);
    EXPECT_LE(gaps[0], 2);  // the timer starts full
    // 64 frames make exactly 1 s, which does not yet exceed the rate, so the release falls in the
    // 65th.
    for (std::size_t i = 1; i < gaps.size(); ++i) EXPECT_EQ(gaps[i], 65) << i;
}

TEST(Missilecontrol, EachMissileGetsTheSpawnersValuesAndTheComboOnlyInArcade) {
    for (const char* sceneName : {"Arcade", "Creative", "Test"}) {
        SpawnerWorld w(sceneName);
        // In "Creative" the spawner takes its flight values from these keys, so they are given the
        // same numbers as the fields. One set of expectations then fits all three scenes.
        shared::write(w.world.engine.prefs(), shared::keys::MissileMaxacc, 0.0f);
        shared::write(w.world.engine.prefs(), shared::keys::MissileGravity, 0.0f);
        shared::write(w.world.engine.prefs(), shared::keys::MissileTermvel, 6.5f);
        w.spawner.terminalvelocity = 6.5f;
        w.spawner.indicatorbuffer = 0.25f;
        GameObject& combo = w.scene().createObject("Combo");
        w.spawner.combocontroller = combo;
        // Two frames, since the first missile may come in either of them.
        w.frames(2);
        ASSERT_TRUE(w.spawner.missile) << sceneName;
        const auto& m = *w.spawner.missile->getComponent<enemies::Missilephysics>();
        EXPECT_EQ(m.player.get(), &w.pc.gameObject()) << sceneName;
        EXPECT_EQ(m.explosionprefab, w.spawner.explosionprefab) << sceneName;
        EXPECT_EQ(m.icePuff, w.spawner.icePuff) << sceneName;
        EXPECT_FLOAT_EQ(m.indicatorbuffer, 0.25f) << sceneName;
        EXPECT_FLOAT_EQ(m.maxaccelleration, 0.0f) << sceneName;
        EXPECT_FLOAT_EQ(m.terminalvelocity, 6.5f) << sceneName;
        EXPECT_FLOAT_EQ(m.gravity, 0.0f) << sceneName;
        EXPECT_EQ(m.combocontroller.get(), std::string(sceneName) == "Arcade" ? &combo : nullptr)
            << sceneName;
        EXPECT_EQ(w.spawner.missile->parent(), &w.spawner.gameObject()) << sceneName;
    }
}

TEST(Missilecontrol, CreativeFollowsTheTuningKeysForTheMissilesStillToCome) {
    SpawnerWorld w("Creative");
    PreferenceStore& prefs = w.world.engine.prefs();
    // The keys must be in place before the first frame, which may already release a missile with
    // them.
    shared::write(prefs, shared::keys::MissileMaxacc, 0.0f);
    shared::write(prefs, shared::keys::MissileTermvel, 4.0f);
    shared::write(prefs, shared::keys::MissileGravity, 0.0f);
    w.frames(2);
    ASSERT_TRUE(w.spawner.missile);
    auto& first = *w.spawner.missile->getComponent<enemies::Missilephysics>();
    EXPECT_FLOAT_EQ(first.terminalvelocity, 4.0f);

    shared::write(prefs, shared::keys::MissileTermvel, 7.0f);
    // One frame lets the spawner read the changed key; the missile is then spawned by hand instead
    // of waiting for the timer.
    w.frames(1);
    EXPECT_FLOAT_EQ(w.spawner.terminalvelocity, 7.0f);
    w.spawner.spawn();
    // A missile in flight keeps the values it was given at its release.
    EXPECT_FLOAT_EQ(first.terminalvelocity, 4.0f);
    EXPECT_FLOAT_EQ(w.spawner.missile->getComponent<enemies::Missilephysics>()->terminalvelocity,
                    7.0f);
}

TEST(Missilecontrol, PlacementKeepsAwayFromTheBottomAndTopOfTheBand) {
    struct Case {
        float playerY;
        bool above;
        bool below;
    };
    // At -5 missiles come only from above, at 40 only from below, and at 20 from both sides.
    const Case cases[] = {{-5.0f, true, false}, {20.0f, true, true}, {40.0f, false, true}};
    for (const Case& c : cases) {
        SpawnerWorld w("Test", {3.0f, c.playerY});
        w.spawner.spawnZone = 10.0f;
        w.spawner.position.z = 0.5f;
        bool above = false, below = false, left = false, right = false;
        // Enough random placements that an allowed side is very unlikely to be missed. No frame
        // runs in between, so each missile is read exactly where it was placed.
        for (int i = 0; i < 200; ++i) {
            w.spawner.spawn();
            const Vec3 at = w.spawner.missile->transform().position();
            const float dx = at.x - 3.0f;
            const float dy = at.y - c.playerY;
            // Each axis is offset on its own by the zone of 10, give or take 1, so a missile never
            // starts straight above or beside the player.
            ASSERT_GE(std::abs(dx), 9.0f);
            ASSERT_LE(std::abs(dx), 11.0f);
            ASSERT_GE(std::abs(dy), 9.0f);
            ASSERT_LE(std::abs(dy), 11.0f);
            ASSERT_EQ(at.z, 0.5f);
            ASSERT_EQ(at.xy(), w.spawner.position.xy());
            (dy > 0 ? above : below) = true;
            (dx > 0 ? right : left) = true;
        }
        EXPECT_EQ(above, c.above) << c.playerY;
        EXPECT_EQ(below, c.below) << c.playerY;
        EXPECT_TRUE(left && right) << c.playerY;
    }
}

TEST(Missilecontrol, DeleteAllMissilesBlowsUpEveryChildTheTurretsToo) {
    SpawnerWorld w;
    // A score that the player does not reach keeps the timer from adding missiles; the direct
    // calls to spawn() below are not held back by it.
    w.spawner.spawnrequirement = 1.0e6f;
    w.frames(1);
    // With no missiles under the spawner the call must do nothing, not even leave an explosion.
    w.spawner.deleteAllMissiles();
    w.frames(1);
    EXPECT_EQ(w.alive("Explosion(Clone)"), 0);

    for (int i = 0; i < 4; ++i) w.spawner.spawn();
    // A turret's missile, parented under the spawner as the turrets do.
    w.scene()
        .instantiate(scenes::missileTemplate(), Vec3{2.0f, 5.0f, 0.0f}, 0.0f,
                     &w.spawner.gameObject())
        .getComponent<enemies::Missilephysics>()
        ->explosionprefab = w.spawner.explosionprefab;
    ASSERT_EQ(w.missiles(), 5);
    w.spawner.deleteAllMissiles();
    // The explosions exist as soon as the call returns, while the missiles themselves are gone
    // only after the next frame.
    EXPECT_EQ(w.alive("Explosion(Clone)"), 5);
    w.frames(1);
    EXPECT_EQ(w.missiles(), 0);
}
