// What a missile does to what it touches, through real contacts: the table
// of tests gated by the on-screen verdict, the ground that always ends it,
// the combo reset of "Arcade", and the freeze.
#include <gtest/gtest.h>

#include <functional>

#include "enemies/PlaneWorld.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Shape.h"
#include "platform/render/SpriteRenderer.h"
#include "player/iceSphere.h"
#include "player/katanaSwords.h"
#include "player/pulsesphere.h"
#include "scoring/Combo.h"

using namespace platform;
using testing_support::EnemyWorld;
using testing_support::MissileFlight;
using testing_support::PlaneWorld;

namespace {

// A missile that only drifts (no pull, no gravity), 3 units right of the
// player, and something else right where it is.
constexpr Vec2 kMissileAt{3.0f, 0.0f};
constexpr MissileFlight kDrifting{0.0f, 9.5f, 0.0f};

enum class Effect { None, Destroyed, Shoved, Frozen };

struct Row {
    const char* what;
    std::function<void(PlaneWorld&, player::Playercontroller& target)> place;
    Effect onScreen;
    int explosions;  // on screen
};

const Row kRows[] = {
    {"another plane's hit shape",
     [](PlaneWorld& w, player::Playercontroller&) { w.plane("Other", kMissileAt); },
     Effect::Destroyed, 1},
    {"a smokey plane",
     [](PlaneWorld& w, player::Playercontroller&) {
         w.plane("Other", kMissileAt).smokeying = true;
     },
     Effect::None, 0},
    {"an enemy plane (which dies of it too)",
     [](PlaneWorld& w, player::Playercontroller& target) { w.enemy(kMissileAt, target); },
     Effect::Destroyed, 2},
    {"another missile",
     [](PlaneWorld& w, player::Playercontroller& target) {
         w.missile(kMissileAt + Vec2{0.0f, 0.1f}, target, kDrifting);
     },
     Effect::Destroyed, 2},
    {"the spike tip",
     [](PlaneWorld& w, player::Playercontroller&) { w.thing("Spiketip(Clone)", kMissileAt); },
     Effect::Destroyed, 1},
    {"the katana swords",
     [](PlaneWorld& w, player::Playercontroller&) {
         w.thing("Swords", kMissileAt).addComponent<player::katanaSwords>();
     },
     Effect::Destroyed, 1},
    {"the pulse sphere",
     [](PlaneWorld& w, player::Playercontroller&) {
         w.thing("Pulse", kMissileAt).addComponent<player::pulsesphere>();
     },
     Effect::Shoved, 0},
    {"the ice sphere",
     [](PlaneWorld& w, player::Playercontroller&) {
         w.thing("Ice", kMissileAt).addComponent<player::iceSphere>();
     },
     Effect::Frozen, 0},
};

struct Outcome {
    bool alive;
    bool frozen;
    float velocityX;
    int explosions;
    float otherHealth;
    float targetSlomo;
};

Outcome touch(const Row& row, bool onScreen) {
    PlaneWorld w;
    // A screen a hair's breadth tall puts everything off it but the player.
    auto& target = w.plane("Player", {0.0f, 0.0f}, onScreen ? 8.0f : 0.001f);
    auto& m = w.missile(kMissileAt, target, kDrifting);
    row.place(w, target);
    const Ref<GameObject> missile(m.gameObject());
    w.frames(2);  // the first physics step comes in the second frame
    auto* other = w.scene().find("Other");
    return {static_cast<bool>(missile),
            missile && m.frozen,
            missile ? m.missilerb->velocity().x : 0.0f,
            w.alive("Explosion(Clone)"),
            other ? other->getComponent<player::Playercontroller>()->health : 0.0f,
            target.slomocounter};
}

}  // namespace

TEST(MissileContacts, OnScreenTheContactTableDecides) {
    for (const Row& row : kRows) {
        const Outcome o = touch(row, true);
        EXPECT_EQ(o.alive, row.onScreen != Effect::Destroyed) << row.what;
        EXPECT_EQ(o.frozen, row.onScreen == Effect::Frozen) << row.what;
        EXPECT_EQ(o.explosions, row.explosions) << row.what;
        if (row.onScreen == Effect::Shoved) {
            // 30 / 3 straight away from the player, on a body of mass 1.
            EXPECT_NEAR(o.velocityX, 10.0f, 0.2f) << row.what;
        }
    }
}

TEST(MissileContacts, OffScreenOnlyTheGroundCounts) {
    for (const Row& row : kRows) {
        const Outcome o = touch(row, false);
        EXPECT_TRUE(o.alive) << row.what;
        EXPECT_FALSE(o.frozen) << row.what;
        EXPECT_EQ(o.explosions, 0) << row.what;
        EXPECT_NEAR(o.velocityX, 0.0f, 1e-6f) << row.what;
    }
    for (bool onScreen : {true, false}) {
        EnemyWorld w;
        auto& target = w.plane("Player", {0.0f, 0.0f}, onScreen ? 8.0f : 0.001f);
        w.thing("Ground", kMissileAt, {20.0f, 1.0f}, false).tag = "ground";
        const Ref<GameObject> missile(w.missile(kMissileAt, target, kDrifting).gameObject());
        w.frames(2);
        EXPECT_FALSE(missile) << onScreen;
        EXPECT_EQ(w.alive("Explosion(Clone)"), 1) << onScreen;
    }
}

TEST(MissileContacts, ThePulseShovesHarderNearerTheTargetButNeverWithoutBound) {
    struct Case {
        float distance;
        float speed;
    };
    // 30 divided by the distance, and by no less than half a unit.
    const Case cases[] = {{3.0f, 10.0f}, {1.0f, 30.0f}, {0.5f, 60.0f}, {0.0f, 60.0f}};
    for (const Case& c : cases) {
        EnemyWorld w;
        auto& target = w.plane("Player", {0.0f, 0.0f});
        target.smokeying = true;  // the missile may sit inside the plane
        auto& m = w.missile({c.distance, 0.0f}, target, kDrifting);
        w.thing("Pulse", {c.distance, 0.0f}).addComponent<player::pulsesphere>();
        w.frames(2);
        const Vec2 v = m.missilerb->velocity();
        EXPECT_NEAR(v.x, c.speed, 1e-3f) << c.distance;  // away from the target, +x
        EXPECT_NEAR(v.y, 1.0f, 1e-3f) << c.distance;     // the launch upward, untouched
    }
}

TEST(MissileContacts, AHitCostsTheTouchedPlaneAndSlowsTheTargetPlane) {
    const Outcome hit = touch(kRows[0], true);
    EXPECT_FLOAT_EQ(hit.otherHealth, 100.0f - 20.0f);
    // Hit slow motion, then one frame of recovery at 1 / damageslomolength per second.
    EXPECT_NEAR(hit.targetSlomo, 0.5f + (1.0f / 60.0f) / 2.0f, 1e-4f);

    const Outcome smokey = touch(kRows[1], true);
    EXPECT_FLOAT_EQ(smokey.otherHealth, 100.0f);
    EXPECT_FLOAT_EQ(smokey.targetSlomo, 1.0f);
}

TEST(MissileContacts, MissilesThatMeetLoseEachOthersShapes) {
    EnemyWorld w;
    auto& target = w.plane("Player", {0.0f, 0.0f});
    auto& a = w.missile(kMissileAt, target, kDrifting);
    auto& b = w.missile(kMissileAt + Vec2{0.0f, 0.1f}, target, kDrifting);
    w.frames(1);
    // Read the shapes just before the end of the frame that destroys them.
    bool aShape = true;
    bool bShape = true;
    w.world.engine.drawPhase = [&] {
        aShape = a.gameObject().getComponent<Shape>()->enabled();
        bShape = b.gameObject().getComponent<Shape>()->enabled();
    };
    w.frames(1);
    EXPECT_FALSE(aShape);
    EXPECT_FALSE(bShape);
}

TEST(MissileContacts, AMissileJustOffScreenIsBlownUpWithTheOneItMet) {
    EnemyWorld w;
    auto& target = w.plane("Player", {0.0f, 0.0f});
    // The right edge as the plane computes it; the missiles must be there
    // before the first frame, so their markers judge them before they touch.
    const Screen& screen = w.world.engine.screen();
    const float edge = 8.0f * screen.width / screen.height;
    const Ref<GameObject> inside(w.missile({edge - 0.2f, 0.0f}, target, kDrifting).gameObject());
    const Ref<GameObject> outside(w.missile({edge + 0.2f, 0.0f}, target, kDrifting).gameObject());
    w.frames(2);
    ASSERT_FLOAT_EQ(target.camerarightbound, edge);
    EXPECT_FALSE(inside);
    EXPECT_FALSE(outside);
    EXPECT_EQ(w.alive("Explosion(Clone)"), 2);
}

TEST(MissileContacts, OnlyArcadeDropsTheCombo) {
    struct Case {
        const char* scene;
        bool withCombo;
        bool dropped;
    };
    const Case cases[] = {{"Arcade", true, true},
                          {"Arcade", false, false},
                          {"Creative", true, false},
                          {"Local Multiplayer", true, false}};
    for (const Case& c : cases) {
        EnemyWorld w(c.scene);
        auto& target = w.plane("Player", {0.0f, 0.0f});
        auto& combo = w.scene().createObject("Combo").addComponent<scoring::Combo>();
        // Held still, so only the missile's reset can change it.
        combo.enabled = false;
        combo.combocount = 3;
        combo.combotimer = 1.5f;
        combo.combotimelimit = 1.0f;
        combo.combotimelimitdefault = 2.5f;
        auto& m = w.missile({2.5f, 0.0f}, target);
        m.damage = 7.0f;
        if (c.withCombo) m.combocontroller = combo.gameObject();
        w.frames(60);
        EXPECT_FLOAT_EQ(target.health, 100.0f - 7.0f) << c.scene;
        EXPECT_EQ(combo.combocount, c.dropped ? 0 : 3) << c.scene;
        EXPECT_FLOAT_EQ(combo.combotimer, c.dropped ? 0.0f : 1.5f) << c.scene;
        EXPECT_FLOAT_EQ(combo.combotimelimit, c.dropped ? 2.5f : 1.0f) << c.scene;
    }
}

TEST(MissileFreeze, IceHoldsTheMissileForTwoSecondsOfGameTimeThenItStartsAgainUpward) {
    EnemyWorld w;
    auto& target = w.plane("Player", {0.0f, 0.0f});
    auto& m = w.missile(kMissileAt, target, {5.0f, 9.5f, 0.0f});
    m.icePuff = makeTemplate("Frost", {});
    w.thing("Ice", kMissileAt).addComponent<player::iceSphere>();
    auto& sprite = *m.gameObject().getComponent<SpriteRenderer>();
    w.frames(2);
    ASSERT_TRUE(m.frozen);
    const double frozenAt = w.world.engine.time().time;
    EXPECT_EQ(sprite.color, (Color{1.0f, 1.0f, 1.0f, 0.5f}));
    EXPECT_TRUE(m.missilerb->locked());
    EXPECT_EQ(w.alive("Frost(Clone)"), 1);

    // Slow motion stretches the freeze in real time; the flight values still
    // follow the player, but the missile neither moves nor turns.
    w.world.engine.time().timeScale = 0.5f;
    const Vec2 heldAt = m.gameObject().transform().position().xy();
    const float heldRotation = m.gameObject().transform().rotation();
    target.gameObject().transform().setPosition(Vec2{0.0f, 4.0f});
    w.frames(60);
    EXPECT_TRUE(m.frozen);
    EXPECT_FLOAT_EQ(m.distancetotarget, (heldAt - Vec2{0.0f, 4.0f}).length());
    EXPECT_EQ(m.gameObject().transform().position().xy(), heldAt);
    EXPECT_EQ(m.gameObject().transform().rotation(), heldRotation);

    while (m.frozen && w.world.engine.time().time < frozenAt + 3.0) w.frames(1);
    const double thawedAfter = w.world.engine.time().time - frozenAt;
    EXPECT_GE(thawedAfter, 2.0 - 1e-6);
    EXPECT_LT(thawedAfter, 2.0 + 0.5 / 60.0 + 1e-6);  // within the frame its wait ends
    EXPECT_EQ(m.missilerb->velocity(), (Vec2{0.0f, 1.0f}));
    EXPECT_FALSE(m.missilerb->locked());
    EXPECT_EQ(sprite.color, (Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(w.alive("Frost(Clone)"), 2);
}
