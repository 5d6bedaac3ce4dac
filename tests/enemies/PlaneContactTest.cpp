// What an enemy plane does to what it touches and what its death scores,
// through real contacts: planes meeting on and off screen, the ground bounce,
// ramming the player in each of its states, the contacts that destroy at once.
#include <gtest/gtest.h>

#include <functional>

#include "enemies/PlaneWorld.h"
#include "platform/physics/Rigidbody.h"
#include "player/energycontroller.h"
#include "player/katanaSwords.h"
#include "player/pulsesphere.h"
#include "scenes/EnemyEdge.h"
#include "scoring/Combo.h"

using namespace platform;
using testing_support::PlaneWorld;

namespace {

// A screen a hair's breadth tall puts everything off it but the player.
float screen(bool onScreen) {
    // The result is used as half the height of the player's view. At 8, planes about 3 units from
    // the player are in sight; at 0.001 they are not.
    return onScreen ? 8.0f : 0.001f;
}

// Runs frames until `done` holds, at most `limit` of them (a frame need not
// hold a physics step).
void until(PlaneWorld& w, const std::function<bool()>& done, int limit = 6) {
    // The condition is tested before each frame, so nothing runs if it already holds. Reaching the
    // limit is not reported, so callers must check the outcome themselves.
    for (int i = 0; i < limit && !done(); ++i) w.frames(1);
}

}  // namespace

TEST(PlaneContacts, PlanesThatMeetCostEachOtherTheSameOnOrOffScreenButOnlyOnScreenCounts) {
    // Planes of one colour bump (solid shapes); red and blue cross (sensors):
    // either way a meeting is charged once.
    for (bool sameColour : {true, false}) {
        for (bool onScreen : {true, false}) {
            PlaneWorld w;
            auto& target = w.plane("Player", {0.0f, 0.0f}, screen(onScreen));
            auto& a = w.enemy({3.0f, 0.0f}, target, 100.0f, 10.0f);
            // The last argument picks red or blue. The first plane is red by default, so false
            // here gives a pair of different colours.
            auto& b = w.enemy({3.6f, 0.0f}, target, 100.0f, 10.0f, sameColour);
            // The planes start 0.6 units apart and are in touch for more than one step, which
            // would expose damage charged again in each step.
            w.frames(6);
            SCOPED_TRACE(testing::Message()
                         << "same colour " << sameColour << ", on screen " << onScreen);
            // Each applies its own damage to both.
            EXPECT_FLOAT_EQ(a.health, 80.0f);
            // 100 less 10 from its own hit and 10 from the other's. Charging the meeting twice
            // would leave 60.
            EXPECT_FLOAT_EQ(b.health, 80.0f);
            const char* credit = onScreen ? "bullet" : "plane";
            EXPECT_EQ(a.lasthitbyplayer, credit);
            EXPECT_EQ(b.lasthitbyplayer, credit);
            // On screen each plane shows one explosion; off screen the same damage is done without
            // any.
            EXPECT_EQ(w.alive("Explosion(Clone)"), onScreen ? 2 : 0);
        }
    }
}

TEST(PlaneContacts, KilledByAnotherPlaneScoresOnlyOnScreen) {
    for (bool onScreen : {true, false}) {
        PlaneWorld w;
        auto& target = w.plane("Player", {0.0f, 0.0f}, screen(onScreen));
        // Health 15 survives one charge of 10 but not the two that a meeting costs, so both must
        // land. The planes are held as Ref because a Ref tests false once its object is destroyed,
        // where a plain reference would dangle.
        const Ref<GameObject> a(w.enemy({3.0f, 0.0f}, target, 15.0f, 10.0f).gameObject());
        const Ref<GameObject> b(w.enemy({3.6f, 0.0f}, target, 15.0f, 10.0f).gameObject());
        w.frames(6);
        EXPECT_FALSE(a) << onScreen;
        EXPECT_FALSE(b) << onScreen;
        // Both planes die in either case; only the points, one for each plane, depend on being
        // seen.
        EXPECT_EQ(target.score, onScreen ? 2 : 0);
    }
}

TEST(PlaneContacts, TheGroundBouncesThePlaneUpAtACostAndTheSecondBounceKills) {
    PlaneWorld w;
    auto& target = w.plane("Player", {0.0f, 5.0f});
    auto& p = w.enemy({0.0f, 0.0f}, target, 30.0f);
    const Ref<GameObject> plane(p.gameObject());
    // The slab is centred at -0.8 and 1 unit thick, so its top is at -0.3, near enough to touch a
    // plane at the origin.
    w.thing("Ground", {0.0f, -0.8f}, {20.0f, 1.0f}, false).tag = "ground";
    until(w, [&] { return p.health < 30.0f; });
    EXPECT_FLOAT_EQ(p.health, 10.0f);
    // The bounce sets an upward speed of 2, clearly different from the drift of 1 that the plane
    // starts with.
    EXPECT_NEAR(p.missilerb->velocity().y, 2.0f, 1e-4f);
    EXPECT_EQ(p.lasthitbyplayer, "bullet");
    w.frames(20);  // clear of the ground, flying up
    ASSERT_TRUE(plane);
    EXPECT_FLOAT_EQ(p.health, 10.0f);

    // The plane has risen since the first bounce, so the second slab is placed relative to where
    // it is now.
    const Vec2 at = p.gameObject().transform().position().xy();
    w.thing("Ground", at + Vec2{0.0f, -0.8f}, {20.0f, 1.0f}, false).tag = "ground";
    // `!plane` must come first: this bounce takes the last 10 health, and once the plane is
    // destroyed `p` may no longer be read.
    until(w, [&] { return !plane || p.health < 10.0f; });
    EXPECT_FALSE(plane);
    // The kill counts for the player because a bounce on screen leaves the credit at "bullet".
    EXPECT_EQ(target.score, 1);
    EXPECT_EQ(w.alive("Explosion(Clone)"), 3);  // two bounces, one death
}

TEST(PlaneContacts, TheGroundsEdgeBouncesAPlaneOffScreenBeforeItsSolidFaceDoesOnScreen) {
    // Off screen the edge sensor bounces the plane (no credit); on screen the
    // edge only marks the contact and the solid face bounces it (credit
    // "bullet"). Either way one touch costs 20, never 40.
    for (bool onScreen : {true, false}) {
        PlaneWorld w;
        auto& target = w.plane("Player", {0.0f, 5.0f}, screen(onScreen));
        // The ground's top face is at y = 0, so the plane starts 1.5 units above it and has to
        // fall through the edge first.
        auto& p = w.enemy({0.0f, 1.5f}, target, 30.0f);
        constexpr Vec2 kGround{20.0f, 1.0f};
        GameObject& ground = w.thing("Ground", {0.0f, -0.5f}, kGround, false);
        ground.tag = "ground";
        scenes::addEnemyEdge(ground, kGround, 1.0f);
        w.frames(1);
        // Set after the first frame, so that the plane's own upward start cannot replace it.
        p.missilerb->setVelocity({0.0f, -3.0f});
        // Falling 1.5 units at 3 units a second can take 30 frames, far more than the default
        // limit of 6.
        until(
            w, [&] { return p.health < 30.0f; }, 60);
        SCOPED_TRACE(onScreen);
        EXPECT_FLOAT_EQ(p.health, 10.0f);
        EXPECT_NEAR(p.missilerb->velocity().y, 2.0f, 1e-4f);
        EXPECT_EQ(p.lasthitbyplayer, onScreen ? "bullet" : "");
        // Another half second gives a late contact with the other shape time to show up as a
        // second charge, which would kill the plane.
        w.frames(30);
        EXPECT_FLOAT_EQ(p.health, 10.0f);
        EXPECT_FALSE(p.incollision);
    }
}

TEST(PlaneContacts, SpaceSendsThePlaneDownAtTheSameCost) {
    PlaneWorld w;
    auto& target = w.plane("Player", {0.0f, -5.0f});
    auto& p = w.enemy({0.0f, 0.0f}, target, 30.0f);
    // The mirror image of the ground: the underside is at 0.3, just above the plane, and the
    // bounce speed becomes -2.
    w.thing("Space", {0.0f, 0.8f}, {20.0f, 1.0f}, false).tag = "space";
    until(w, [&] { return p.health < 30.0f; });
    EXPECT_FLOAT_EQ(p.health, 10.0f);
    EXPECT_NEAR(p.missilerb->velocity().y, -2.0f, 1e-4f);
    EXPECT_EQ(p.lasthitbyplayer, "bullet");
}

TEST(PlaneContacts, ThePulseSphereKeepsShovingThePlaneAwayFromThePlayer) {
    // The same solid box with and without the pulse: only the pulse adds the
    // shove, in every step of the contact.
    float speed[2] = {};
    // The first run is the baseline. The solid box also pushes the overlapping plane out, so only
    // the difference between the two speeds belongs to the pulse.
    for (int pulse = 0; pulse < 2; ++pulse) {
        PlaneWorld w;
        auto& target = w.plane("Player", {0.0f, 0.0f});
        auto& p = w.enemy({3.0f, 0.0f}, target);
        GameObject& sphere = w.thing("Pulse", {3.0f, 0.0f}, {1.0f, 1.0f}, false);
        if (pulse) sphere.addComponent<player::pulsesphere>();
        w.frames(4);
        speed[pulse] = p.missilerb->velocity().x;
    }
    // Away from the player is +x; one shove alone is 5 on a body of mass about 1.
    EXPECT_GT(speed[1] - speed[0], 4.0f);
}

TEST(PlaneContacts, RammingThePlayerDependsOnItsState) {
    struct Case {
        const char* what;
        std::function<void(player::Playercontroller&)> set;
        float playerHealth;
        float planeHealth;  // -1: destroyed at once
        const char* credit;
        bool dropped;
    };
    // A plain ram costs both sides 10 and ends the chain. Smoke and pulse leave both unhurt, while
    // spikes destroy the plane, score it and keep the chain.
    const Case cases[] = {
        {"plain", [](player::Playercontroller&) {}, 90.0f, 90.0f, "player", true},
        {"smokey", [](player::Playercontroller& p) { p.smokeying = true; }, 100.0f, 100.0f, "",
         false},
        {"spiking", [](player::Playercontroller& p) { p.spiking = true; }, 100.0f, -1.0f, "bullet",
         false},
        {"pulsing", [](player::Playercontroller& p) { p.pulsing = true; }, 100.0f, 100.0f, "",
         false},
    };
    for (const Case& c : cases) {
        PlaneWorld w("Arcade");
        auto& target = w.plane("Player", {0.0f, 0.0f});
        c.set(target);
        auto& combo = w.scene().createObject("Combo").addComponent<scoring::Combo>();
        combo.combocount = 2;
        // Six frames take about 0.1 s off this timer, so finding it at zero can only mean that the
        // ram ended the chain.
        combo.combotimer = 5.0f;
        combo.combotimelimitdefault = 5.0f;
        auto& p = w.enemy({0.6f, 0.0f}, target, 100.0f, 10.0f);
        // The plane reaches the chain through this reference, which `enemy()` does not set.
        p.combocontroller = combo.gameObject();
        const Ref<GameObject> plane(p.gameObject());
        w.frames(6);
        EXPECT_FLOAT_EQ(target.health, c.playerHealth) << c.what;
        if (c.planeHealth < 0.0f) {
            EXPECT_FALSE(plane) << c.what;
            EXPECT_EQ(target.score, 1) << c.what;
        } else {
            // Stops here if the plane is gone, since the next lines read `p`.
            ASSERT_TRUE(plane) << c.what;
            EXPECT_FLOAT_EQ(p.health, c.planeHealth) << c.what;
            EXPECT_EQ(p.lasthitbyplayer, c.credit) << c.what;
        }
        EXPECT_EQ(combo.combocount, c.dropped ? 0 : 2) << c.what;
        EXPECT_EQ(combo.combotimer > 0.0f, !c.dropped) << c.what;
    }
}

TEST(PlaneContacts, APlaneThatDiesRammingThePlayerScoresAndEndsTheChain) {
    PlaneWorld w("Arcade");
    auto& target = w.plane("Player", {0.0f, 0.0f});
    auto& combo = w.scene().createObject("Combo").addComponent<scoring::Combo>();
    combo.combocount = 2;
    combo.combotimer = 5.0f;
    combo.combotimelimitdefault = 5.0f;
    // Health equals the damage of one ram, so the plane ends at exactly 0, and that already counts
    // as dead.
    auto& p = w.enemy({0.6f, 0.0f}, target, 10.0f, 10.0f);
    p.combocontroller = combo.gameObject();
    const Ref<GameObject> plane(p.gameObject());
    w.frames(6);
    EXPECT_FALSE(plane);
    EXPECT_FLOAT_EQ(target.health, 90.0f);
    EXPECT_EQ(target.score, 1);  // the point, and no combo bonus
    EXPECT_EQ(combo.combocount, 0);
    EXPECT_FLOAT_EQ(combo.combotimer, 0.0f);
}

TEST(PlaneContacts, DestroyingContactsActOnlyOnScreen) {
    struct Row {
        const char* what;
        std::function<void(PlaneWorld&, player::Playercontroller&, Vec2)> place;
    };
    // Nothing but its name marks the spike tip, so that string must stay exact; the swords also
    // carry a component.
    const Row rows[] = {
        {"a missile",
         [](PlaneWorld& w, player::Playercontroller& t, Vec2 at) {
             w.missile(at, t, {0.0f, 9.5f, 0.0f});
         }},
        {"the spike tip",
         [](PlaneWorld& w, player::Playercontroller&, Vec2 at) { w.thing("Spiketip(Clone)", at); }},
        {"the katana", [](PlaneWorld& w, player::Playercontroller&,
                          Vec2 at) { w.thing("Swords", at).addComponent<player::katanaSwords>(); }},
    };
    constexpr Vec2 kAt{3.0f, 0.0f};
    for (const Row& row : rows) {
        for (bool onScreen : {true, false}) {
            PlaneWorld w;
            auto& target = w.plane("Player", {0.0f, 0.0f}, screen(onScreen));
            auto& p = w.enemy(kAt, target);
            const Ref<GameObject> plane(p.gameObject());
            // Placed right on top of the plane, so contact does not depend on either of them
            // moving.
            row.place(w, target, kAt);
            w.frames(4);
            EXPECT_EQ(static_cast<bool>(plane), !onScreen) << row.what << onScreen;
            EXPECT_EQ(target.score, onScreen ? 1 : 0) << row.what << onScreen;
            // Off screen the plane must come through with full health, not merely alive.
            if (plane) {
                EXPECT_FLOAT_EQ(p.health, 100.0f) << row.what;
            }
        }
    }
}

TEST(PlaneContacts, AFrozenPlaneHangsStillThenFliesOn) {
    PlaneWorld w;
    auto& target = w.plane("Player", {0.0f, 0.0f});
    auto& p = w.enemy({3.0f, 0.0f}, target);
    p.icePuff = scenes::icePuffTemplate();
    w.frames(2);
    // Two seconds of freezing: 60 frames later, at about 1 s, it still holds, and after 70 more,
    // at about 2.17 s, it has ended.
    p.Frozen(2.0f);
    w.frames(60);
    EXPECT_TRUE(p.frozen);
    EXPECT_TRUE(p.missilerb->locked());
    w.frames(70);
    EXPECT_FALSE(p.frozen);
    // The plane is back at the upward drift it had before freezing, not left at rest.
    EXPECT_NEAR(p.missilerb->velocity().y, 1.0f, 1e-3f);
}

TEST(PlaneHealthBar, ShowsEachVariantsShareOfItsFullHealthAndGoesWithThePlane) {
    struct Case {
        TemplateRef (*recipe)();
        float full;
    };
    for (const Case& c :
         {Case{scenes::redPlaneTemplate, 45.0f}, Case{scenes::bluePlaneTemplate, 200.0f}}) {
        PlaneWorld w;
        auto& target = w.plane("Player", {0.0f, 0.0f});
        // Instantiated directly because `enemy()` would overwrite the health that the template
        // gives, which is the value under test.
        GameObject& o = w.scene().instantiate(c.recipe(), Vec3{3.0f, 0.0f, 0.0f});
        auto& p = *o.getComponent<enemies::Planephysics>();
        p.player = target.gameObject();
        p.explosionprefab = scenes::explosionTemplate();
        w.frames(2);
        EXPECT_FLOAT_EQ(p.health, c.full) << c.full;
        p.health = c.full / 4.0f;
        w.frames(1);
        // Kept as a Ref so that the last check can ask whether the bar still exists after its
        // plane has died.
        const Ref<GameObject> bar(*p.healthbar);
        auto* follow = bar->getComponent<player::energycontroller>();
        EXPECT_FLOAT_EQ(follow->value, 0.25f) << c.full;
        EXPECT_NEAR(bar->transform().position().x, o.transform().position().x, 1e-4f);
        EXPECT_TRUE(bar->activeSelf());
        // With the player dead the bar is only hidden; it is destroyed later, when the plane's own
        // health reaches 0.
        target.health = -1.0f;
        w.frames(1);
        EXPECT_FALSE(bar->activeSelf()) << c.full;
        p.health = 0.0f;
        w.frames(1);
        EXPECT_FALSE(bar) << c.full;
    }
}
