// The enemy plane spawner in a real engine: how many planes it lets fly at
// each score, how the spawn distance grows, which flight values each plane
// gets in each scene, the four explosion sounds and the on-screen clear-out.
#include <gtest/gtest.h>

#include <map>

#include "enemies/PlaneWorld.h"
#include "enemies/Planecontrol.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Random.h"
#include "platform/prefs/PreferenceStore.h"
#include "shared/PrefKeys.h"

using namespace platform;
using testing_support::PlaneWorld;

namespace {

struct SpawnerWorld : PlaneWorld {
    player::Playercontroller* target = nullptr;
    enemies::Planecontrol* spawner = nullptr;

    explicit SpawnerWorld(std::string sceneName = "Test", int score = 0, float halfHeight = 8.0f)
        : PlaneWorld(std::move(sceneName)) {
        target = &plane("Player", {0.0f, 20.0f}, halfHeight);
        // The planes stay where they appear: far apart and far from the player.
        auto& s = scene().createObject("PlaneSpawner").addComponent<enemies::Planecontrol>();
        s.missileprefab = scenes::redPlaneTemplate();
        s.explosionprefab = scenes::explosionTemplate();
        s.player = target->gameObject();
        s.spawnrate = 0.05f;
        s.spawnZone = 5.0f;
        s.spawnZoneMax = 5.0f;
        s.maxaccelerationrange = {0.0f, 0.0f};
        s.terminalvelocityrange = {10.0f, 10.0f};
        s.gravityrange = {0.0f, 0.0f};
        spawner = &s;
        frames(1);
        target->score = score;
    }

    // Frames in which the planes cost each other nothing when they happen to
    // appear on top of one another, so only the spawner decides the count.
    void run(int count) {
        for (int i = 0; i < count; ++i) {
            frames(1);
            for (GameObject* c : spawner->gameObject().children()) {
                c->getComponent<enemies::Planephysics>()->damage = 0.0f;
            }
        }
    }

    int planes() {
        int n = 0;
        for (GameObject* c : spawner->gameObject().children()) n += c->destroyed() ? 0 : 1;
        return n;
    }
};

}  // namespace

TEST(Planecontrol, AtScoreZeroOnePlaneFliesAtATimeAndAFreedPlaceIsFilledAfterTheRate) {
    SpawnerWorld w;
    w.run(60);
    EXPECT_EQ(w.planes(), 1);
    EXPECT_FLOAT_EQ(w.spawner->enemyclonecount, 1.0f);
    const Ref<GameObject> first(*w.spawner->missile);
    first->getComponent<enemies::Planephysics>()->health = 0.0f;
    w.run(1);
    EXPECT_FLOAT_EQ(w.spawner->enemyclonecount, 0.0f);
    w.run(60);
    EXPECT_EQ(w.planes(), 1);
    EXPECT_FALSE(first);
}

TEST(Planecontrol, TheLimitIsTheScorePlusOneAndNeverMoreThanEleven) {
    struct Case {
        int score;
        int most;
    };
    const Case cases[] = {{1, 2}, {4, 5}, {10, 11}, {50, 11}};
    for (const Case& c : cases) {
        SpawnerWorld w("Test", c.score);
        w.spawner->spawnZone = 40.0f;  // far apart, so they never meet
        w.spawner->spawnZoneMax = 40.0f;
        w.run(120);
        EXPECT_EQ(w.planes(), c.most) << c.score;
        EXPECT_FLOAT_EQ(w.spawner->enemyclonecount, static_cast<float>(c.most)) << c.score;
    }
}

TEST(Planecontrol, TheSpawnZoneGrowsByHalfAUnitUntilItPassesItsMaximum) {
    SpawnerWorld w("Test", 10);
    w.spawner->spawnZone = 9.8f;
    w.spawner->spawnZoneMax = 10.0f;
    w.run(4);
    ASSERT_GE(w.spawner->enemyclonecount, 1.0f);
    EXPECT_FLOAT_EQ(w.spawner->spawnZone, 10.3f);
    w.run(30);
    EXPECT_GE(w.spawner->enemyclonecount, 3.0f);
    EXPECT_FLOAT_EQ(w.spawner->spawnZone, 10.3f);
}

TEST(Planecontrol, EachSceneDrawsTheFlightValuesFromItsOwnRanges) {
    struct Case {
        const char* scene;
        Vec2 acc;
        Vec2 term;
        Vec2 grav;
    };
    // The authored ranges (and the creative keys) lie far from the arcade ones.
    const Case cases[] = {
        {"Arcade", {2.5f, 3.5f}, {10.0f, 11.0f}, {0.02f, 0.04f}},
        {"Creative", {6.0f, 7.0f}, {20.0f, 21.0f}, {0.5f, 0.6f}},
        {"Test", {0.0f, 0.0f}, {10.0f, 10.0f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SpawnerWorld w(c.scene, 10);
        auto& prefs = w.world.engine.prefs();
        using namespace shared::keys;
        shared::write(prefs, PlaneMaxaccrangemin, 6.0f);
        shared::write(prefs, PlaneMaxaccrangemax, 7.0f);
        shared::write(prefs, PlaneTermVelrangemin, 20.0f);
        shared::write(prefs, PlaneTermVelrangemax, 21.0f);
        shared::write(prefs, PlaneGravityrangemin, 0.5f);
        shared::write(prefs, PlaneGravityrangemax, 0.6f);
        w.spawner->spawnZone = 40.0f;
        w.spawner->spawnZoneMax = 40.0f;
        w.run(40);
        ASSERT_EQ(w.planes(), 11) << c.scene;
        for (GameObject* child : w.spawner->gameObject().children()) {
            const auto& p = *child->getComponent<enemies::Planephysics>();
            EXPECT_GE(p.maxaccelleration, c.acc.x) << c.scene;
            EXPECT_LE(p.maxaccelleration, c.acc.y) << c.scene;
            EXPECT_GE(p.terminalvelocity, c.term.x) << c.scene;
            EXPECT_LE(p.terminalvelocity, c.term.y) << c.scene;
            EXPECT_GE(p.gravity, c.grav.x) << c.scene;
            EXPECT_LE(p.gravity, c.grav.y) << c.scene;
        }
    }
}

TEST(Planecontrol, RandomexplosionGivesTheFirstThreeAUnitEachAndTheFourthLess) {
    SpawnerWorld w;
    auto& s = *w.spawner;
    s.explosion1 = AudioClip::create("1", {0.0f});
    s.explosion2 = AudioClip::create("2", {0.0f});
    s.explosion3 = AudioClip::create("3", {0.0f});
    s.explosion4 = AudioClip::create("4", {0.0f});
    w.world.engine.random().seed(7);
    std::map<std::string, int> counts;
    constexpr int kDraws = 39000;
    for (int i = 0; i < kDraws; ++i) ++counts[s.Randomexplosion()->name()];
    // Out of 3.9 units: 1, 1, 1 and 0.9, give or take a few standard deviations.
    for (const char* n : {"1", "2", "3"}) EXPECT_NEAR(counts[n], 10000, 400) << n;
    EXPECT_NEAR(counts["4"], 9000, 400);
}

TEST(Planecontrol, DeleteOnScreenChildrenLeavesOffScreenPlanesAndTheCountToThePlanes) {
    SpawnerWorld w("Test", 1);
    w.spawner->spawnZone = 40.0f;
    w.spawner->spawnZoneMax = 40.0f;
    w.run(20);
    ASSERT_EQ(w.planes(), 2);
    // One plane brought on screen, the other left out of sight.
    GameObject& near = *w.spawner->gameObject().children()[0];
    near.getComponent<Rigidbody>()->setPosition({2.0f, 20.0f});
    w.spawner->spawnrate = 1.0e6f;
    w.run(2);
    w.spawner->deleteOnScreenChildren();
    EXPECT_FLOAT_EQ(w.spawner->enemyclonecount, 2.0f);
    w.run(1);
    EXPECT_EQ(w.planes(), 1);
    EXPECT_FLOAT_EQ(w.spawner->enemyclonecount, 1.0f);
    EXPECT_EQ(w.alive("Explosion(Clone)"), 1);
}
