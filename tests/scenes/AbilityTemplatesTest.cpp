// The gun's and the special moves' objects from the game's own templates, on
// the real player's plane, meeting real enemy planes and missiles through
// real contacts; and the power button firing each of them in "Arcade".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "art/ArtCatalog.h"
#include "art/ArtNames.h"
#include "enemies/PlaneWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shape.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/PictureLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "player/ArcadeFixture.h"
#include "player/FlameTrails.h"
#include "player/bulletbehaviour.h"
#include "player/phoenixTrailParticle.h"
#include "scenes/CollisionLayers.h"
#include "scenes/PlayerTemplate.h"
#include "shared/PrefKeys.h"

using namespace platform;
using testing_support::PlaneWorld;

namespace {

// The real plane, wired with every ability template, drifting up at one unit
// per second like the planes and missiles put beside it, so only the moves
// change who touches whom.
struct AbilityWorld : PlaneWorld {
    player::Playercontroller* pilot = nullptr;

    AbilityWorld() {
        auto& camera = scene().createObject("Main Camera").addComponent<Camera>();
        camera.halfHeight = 8.0f;
        pilot = &scenes::buildPlayer(scene(), {0.0f, 0.0f}, {0.0f, 10.0f, 0.0f, 0.5f});
        pilot->Maincamera = camera;
        frames(1);
    }

    player::Playercontroller& pc() { return *pilot; }
    GameObject& plane() { return pilot->gameObject(); }

    void fire(const char* planeName, const char* skin) {
        auto& prefs = world.engine.prefs();
        shared::write(prefs, shared::keys::Plane, planeName);
        shared::write(prefs, shared::keys::Skin, skin);
        pilot->energy = 100.0f;
        pilot->specialmove();
    }
    // The tip alone, on a plane that is not dashing, made as the dash makes it.
    void wearTip() {
        scene().instantiate(pilot->spiketipprefab, plane().transform().position(),
                            plane().transform().rotation(), &plane());
    }
    enemies::Missilephysics& driftingMissile(Vec2 at) { return missile(at, pc(), {0.0f, 10.0f}); }
};

enum class Outcome { Destroyed, Frozen, Drained, ShovedAway };

struct Meeting {
    const char* what;
    std::function<void(AbilityWorld&)> move;
    bool missile;  // else an enemy plane
    Vec2 at;
    Outcome outcome;
};

// The power button's press with this plane and skin chosen.
std::function<void(AbilityWorld&)> press(const char* planeName, const char* skin) {
    return [planeName, skin](AbilityWorld& w) { w.fire(planeName, skin); };
}

}  // namespace

TEST(AbilityObjects, EachMeetsPlanesAndMissilesTheWayTheirContactRulesExpect) {
    const auto tip = [](AbilityWorld& w) { w.wearTip(); };
    // Every target sits clear of the plane's own hit shapes, so only the
    // ability object can reach it.
    const Meeting meetings[] = {
        {"spike tip", tip, false, {2.1f, 0.0f}, Outcome::Destroyed},
        {"spike tip", tip, true, {1.8f, 0.0f}, Outcome::Destroyed},
        {"pulse", press("pulse", "pulse"), false, {3.0f, 0.0f}, Outcome::ShovedAway},
        {"pulse", press("pulse", "pulse"), true, {3.0f, 0.0f}, Outcome::ShovedAway},
        {"jack-o-pulse", press("pulse", "jack-o-pulse"), false, {3.0f, 0.0f}, Outcome::ShovedAway},
        {"ice", press("ice dragon", "ice dragon"), false, {3.0f, 0.0f}, Outcome::Frozen},
        {"ice", press("ice dragon", "ice dragon"), true, {3.0f, 0.0f}, Outcome::Frozen},
        {"katana", press("katana", "katana"), false, {2.0f, 0.0f}, Outcome::Destroyed},
        {"katana", press("katana", "katana"), true, {-1.8f, 0.0f}, Outcome::Destroyed},
        {"scythes", press("katana", "death katana"), false, {-2.0f, 0.0f}, Outcome::Destroyed},
        {"zappy", press("zappy", "zappy"), false, {3.0f, 0.0f}, Outcome::Drained},
        {"frankenstine zappy",
         press("zappy", "frankenstine zappy"),
         false,
         {3.0f, 0.0f},
         Outcome::Drained},
    };
    for (const Meeting& m : meetings) {
        SCOPED_TRACE(std::string(m.what) + (m.missile ? " / missile" : " / plane"));
        AbilityWorld w;
        enemies::Planephysics* plane = m.missile ? nullptr : &w.enemy(m.at, w.pc());
        enemies::Missilephysics* missile = m.missile ? &w.driftingMissile(m.at) : nullptr;
        const Ref<GameObject> target(plane ? plane->gameObject() : missile->gameObject());
        Rigidbody& body = *target->getComponent<Rigidbody>();
        w.frames(2);
        m.move(w);
        w.frames(20);
        switch (m.outcome) {
            case Outcome::Destroyed:
                EXPECT_FALSE(target);
                break;
            case Outcome::Frozen:
                ASSERT_TRUE(target);
                EXPECT_TRUE(plane ? plane->frozen : missile->frozen);
                break;
            case Outcome::Drained:
                // A bolt drains 2 a frame for its 0.2 s: 24 at 60 frames a second.
                ASSERT_TRUE(target);
                EXPECT_LT(plane->health, 80.0f);
                EXPECT_EQ(plane->lasthitbyplayer, "bullet");
                break;
            case Outcome::ShovedAway:
                // Away from the player is +x; left alone it only drifts up.
                ASSERT_TRUE(target);
                EXPECT_GT(body.velocity().x, 2.0f);
                break;
        }
    }
}

TEST(AbilityObjects, TheSpikeTipRidesOnThePlanesBodyAndIsMetUnderItsOwnName) {
    AbilityWorld w;
    std::vector<std::string> calls;
    auto& enemy = w.enemy({3.0f, 0.0f}, w.pc());
    enemy.gameObject().addComponent<testing_support::Recorder>().calls = &calls;
    w.frames(2);
    w.fire("spike", "spike");
    ASSERT_TRUE(w.pc().spiketip);
    const Shape* tipShape = w.pc().spiketip->getComponent<Shape>();
    ASSERT_NE(tipShape, nullptr);
    EXPECT_EQ(tipShape->attachedRigidbody(), w.pc().playerrb.get());
    w.frames(12);
    // Contacts name the object that carries the touched shape, not its body's.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "RedPlane(Clone) triggerEnter Spiketip(Clone)"),
              calls.end());
}

TEST(AbilityObjects, ANoseDiveWithTheSpikeTipCostsOneGroundHit) {
    AbilityWorld w;
    GameObject& ground = w.scene().createObject("Ground");
    ground.tag = "ground";
    ground.transform().setPosition(Vec2{0.0f, -0.9f});
    ground.addComponent<Shape>(ShapeDef::box({40.0f, 1.0f}), false,
                               scenes::layers::groundMaterial());
    // Nose down, so both the plane's hit shape and the tip reach into the ground.
    w.plane().transform().setRotation(-30.0f);
    w.wearTip();
    w.frames(3);
    EXPECT_FLOAT_EQ(w.pc().health, 80.0f);
}

TEST(AbilityObjects, ThePulseSphereStaysOnThePlaneShovesWhatItMeetsAndBouncesOffTheGround) {
    for (const char* skin : {"pulse", "jack-o-pulse"}) {
        SCOPED_TRACE(skin);
        AbilityWorld w;
        // The ground as "Arcade" lays it: a fixed solid strip, its top 2.5 below.
        GameObject& ground = w.scene().createObject("Ground");
        ground.tag = "ground";
        ground.transform().setPosition(Vec2{0.0f, -3.0f});
        ground.addComponent<Shape>(ShapeDef::box({40.0f, 1.0f}), false,
                                   scenes::layers::groundMaterial());
        auto& enemy = w.enemy({3.0f, 0.0f}, w.pc());
        w.frames(2);
        Rigidbody& own = *w.pc().playerrb;
        own.setVelocity({2.0f, 0.0f});
        w.fire("pulse", skin);
        const Ref<GameObject> sphere = w.pc().pulsesphere;
        ASSERT_TRUE(sphere);
        const Ref<Rigidbody> locked = sphere->getComponent<Rigidbody>();
        // How far the locked body strays from the plane beyond the one physics
        // step it may lag behind the plane it is moved onto.
        float straying = 0.0f;
        for (int i = 0; i < 60; ++i) {
            w.frames(1);
            if (!sphere) break;
            const Vec2 at = locked->bodyPosition();
            const Vec2 p = w.plane().transform().position().xy();
            const Vec2 v = own.velocity();
            const float oneStep = std::hypot(v.x, v.y) * 0.02f;
            straying = std::max(straying, std::hypot(at.x - p.x, at.y - p.y) - oneStep);
        }
        EXPECT_FALSE(sphere);  // grown to full size and gone
        EXPECT_FALSE(w.pc().pulsing);
        EXPECT_LT(straying, 1e-3f);
        EXPECT_GT(enemy.missilerb->velocity().x, 2.0f);
        // Its own plane is never pushed by it, only thrown up off the ground.
        EXPECT_FLOAT_EQ(own.velocity().x, 2.0f);
        EXPECT_FLOAT_EQ(own.velocity().y, 7.0f);
    }
}

TEST(AbilityObjects, TheBladesGrowInAndFadeOutOnTheKatanasTriggers) {
    // The game's pictures, which the blades' frames are drawn beside.
    art::registerArt();
    for (const char* skin : {"katana", "death katana"}) {
        SCOPED_TRACE(skin);
        AbilityWorld w;
        w.fire("katana", skin);
        const Ref<GameObject> blades = w.pc().swords;
        ASSERT_TRUE(blades);
        const Animator& looks = *blades->getComponent<Animator>();
        for (const AnimationState& state : looks.controller()->states()) {
            for (const std::string& frame : state.frames) {
                EXPECT_NE(PictureLibrary::shared().image(frame), nullptr) << frame;
            }
        }
        w.frames(1);
        EXPECT_EQ(looks.currentState(), "Enter");
        std::string last;
        for (int i = 0; i < 30 && blades; ++i) {
            last = looks.currentState();
            w.frames(1);
        }
        EXPECT_FALSE(blades);
        EXPECT_EQ(last, "Exit");
    }
}

TEST(AbilityObjects, TheSmokeCloudGoesOnceItHasFaded) {
    AbilityWorld w;
    w.fire("smokey", "smokey");
    w.frames(1);
    GameObject* cloud = w.scene().find("SmokeCloud(Clone)");
    ASSERT_NE(cloud, nullptr);
    EXPECT_GT(cloud->getComponent<ParticleEmitter>()->particleCount(), 0);
    w.frames(240);
    EXPECT_EQ(w.alive("SmokeCloud(Clone)"), 0);
}

TEST(AbilityObjects, OnlyAPelletPopsAndKnocksAPlaneBack) {
    struct Case {
        const char* what;
        TemplateRef player::Playercontroller::*recipe;
        bool pops;
    };
    const Case cases[] = {{"bullet", &player::Playercontroller::bulletprefab, false},
                          {"pellet", &player::Playercontroller::shotgunbulletprefab, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AbilityWorld w;
        auto& enemy = w.enemy({4.0f, 0.0f}, w.pc());
        w.frames(2);
        // Fired as the gun and the shotgun fire them.
        GameObject& shot =
            w.scene().instantiate(w.pc().*c.recipe, w.plane().transform().position(), 0.0f);
        auto& bullet = *shot.getComponent<player::bulletbehaviour>();
        bullet.owner = w.plane();
        const float damage = bullet.damage;
        const std::string name = shot.name;
        w.frames(15);
        EXPECT_FLOAT_EQ(enemy.health, 100.0f - damage);
        EXPECT_EQ(w.alive(name), 0);  // gone on the hit, well before its range
        EXPECT_EQ(w.alive("SmallExplosion(Clone)"), c.pops ? 1 : 0);
        if (c.pops) {
            EXPECT_GT(enemy.missilerb->velocity().x, 2.0f);
        } else {
            EXPECT_NEAR(enemy.missilerb->velocity().x, 0.0f, 1e-3f);
        }
    }
}

TEST(AbilityObjects, AFlameParticleBurnsEveryPlaneItTouches) {
    AbilityWorld w;
    auto& above = w.enemy({5.0f, 0.45f}, w.pc());
    auto& below = w.enemy({5.0f, -0.45f}, w.pc());
    w.frames(2);
    // Dropped as the phoenix's flame drops it.
    auto& flame = *w.pc().RedPhoenixParticleSystem->getComponent<player::FlameTrails>();
    GameObject& particle = w.scene().instantiate(flame.FlameCollisionParticles, Vec2{5.0f, 0.0f},
                                                 0.0f, flame.playerParentObject.get());
    particle.getComponent<player::phoenixTrailParticle>()->SmallExplosion = flame.SmallExplosion;
    w.frames(6);
    EXPECT_FLOAT_EQ(above.health, 95.0f);
    EXPECT_FLOAT_EQ(below.health, 95.0f);
}

TEST(AbilityObjects, ThePowerButtonFiresEachPlanesMoveInArcade) {
    struct Case {
        const char* plane;
        const char* skin;
        const char* makes;
        int copies;  // at least
    };
    const Case cases[] = {
        {"spike", "spike", "Spiketip(Clone)", 1},
        {"pulse", "pulse", "PulseSphere(Clone)", 1},
        {"pulse", "jack-o-pulse", "JackOPulseSphere(Clone)", 1},
        {"shotgun", "shotgun", "ShotgunBullet(Clone)", 5},
        {"smokey", "smokey", "SmokeCloud(Clone)", 1},
        {"katana", "katana", "KatanaSwords(Clone)", 1},
        {"katana", "death katana", "KatanaScythes(Clone)", 1},
        {"zappy", "zappy", "Lightning(Clone)", 1},
        {"zappy", "frankenstine zappy", "FrankenstineLightning(Clone)", 1},
        {"ice dragon", "ice dragon", "IceSphere(Clone)", 1},
        {"red phoenix", "red phoenix", "FlameParticle(Clone)", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        testing_support::Arcade arcade;
        auto& prefs = arcade.world.engine.prefs();
        shared::write(prefs, shared::keys::Plane, c.plane);
        shared::write(prefs, shared::keys::Skin, c.skin);
        // A finger on the stick and off again: slow motion, and the button shows.
        arcade.pointers.push_back({1, PointerEvent::Action::Down, {200.0f, 200.0f}});
        arcade.frames(1);
        arcade.pointers.push_back({1, PointerEvent::Action::Up, {200.0f, 200.0f}});
        arcade.frames(2);
        EXPECT_EQ(arcade.object("Logo").getComponent<UiImage>()->picture,
                  art::names::powerIcon(c.plane));
        ASSERT_TRUE(arcade.object("PowerButton").getComponent<Button>()->click());
        arcade.frames(40);
        int alive = 0;
        for (const auto& o : arcade.world.scene().objects()) {
            if (o->name == c.makes && !o->destroyed()) ++alive;
        }
        EXPECT_GE(alive, c.copies);
        EXPECT_LT(arcade.pc().energy, 100.0f);
    }
}
