// The placed enemies in a real engine: machine-gun bursts by range and
// cooldown in game time, the missile turret's launch rule and its own flight
// values, the blimp's bullet speed, and the jeep's motor by who is near.
#include <gtest/gtest.h>

#include <string>

#include "enemies/EnemyWorld.h"
#include "enemies/JeepController.h"
#include "enemies/MachineGunTurret.h"
#include "enemies/MissileTurret.h"
#include "enemies/Missilephysics.h"
#include "enemies/PlaneWorld.h"
#include "enemies/blimpcontroller.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shape.h"
#include "platform/physics/WheelJoint.h"
#include "player/bulletbehaviour.h"
#include "scenes/AbilityTemplates.h"
#include "scenes/MissileTemplate.h"
#include "shared/PrefKeys.h"

using namespace platform;
using testing_support::EnemyWorld;
using testing_support::PlaneWorld;

namespace {

// Adds up exact name matches, the comparison's bool counting as 0 or 1, so callers pass the whole
// clone name, as in "Bullet(Clone)".
int made(EnemyWorld& w, const std::string& name) {
    int n = 0;
    for (const auto& o : w.scene().objects()) n += o->name == name;
    return n;
}

// Builds a gun with two muzzles that aims at `target`. The turret is given no position, so the
// tests use the target's x as the distance between them. The scene owns the turret, so the
// returned reference is good only while the world lives.
enemies::MachineGunTurret& machineGun(EnemyWorld& w, GameObject& target) {
    GameObject& turret = w.scene().createObject("Turret");
    auto& body = turret.addComponent<Rigidbody>();
    body.setGravityScale(0.0f);
    body.lockCompletely();
    auto& gun = turret.addComponent<enemies::MachineGunTurret>();
    gun.bulletprefab = scenes::bulletTemplate();
    gun.target = target;
    gun.bulletcooldown = 0.5f;
    // This goes to each bullet as its own range and is not the firing distance: with 2 here the
    // gun still fires at a target 4 units away.
    gun.range = 2.0f;
    gun.speed = 12.0f;
    for (float y : {0.3f, -0.3f}) {
        GameObject& muzzle = w.scene().createObject("Muzzle", &turret);
        muzzle.transform().setLocalPosition({0.5f, y, 0.0f});
        // A burst fires one bullet from each entry, so these two muzzles turn two bursts into the
        // four bullets expected below.
        gun.spawnpoint.push_back(Ref<GameObject>(muzzle));
    }
    return gun;
}

}  // namespace

TEST(MachineGunTurret, FiresABulletPerMuzzleEveryCooldownOfGameTimeWithinFiveUnits) {
    struct Case {
        float distance;
        float timeScale;
        int frames;  // 1.1 s of game time
        int bullets;
    };
    // At 60 frames a second, 66 frames are 1.1 s. At half speed it takes 132 frames to reach the
    // same game time, so equal bullet counts show that the cooldown follows scaled time. The last
    // case stands exactly on the limit and expects nothing, so five units is already out of range.
    for (const Case& c :
         {Case{4.0f, 1.0f, 66, 4}, Case{4.0f, 0.5f, 132, 4}, Case{5.0f, 1.0f, 66, 0}}) {
        EnemyWorld w;
        auto& target = w.plane("Player", {c.distance, 0.0f});
        auto& gun = machineGun(w, target.gameObject());
        // This extra frame brings the total to about 1.12 s at most, still well short of a third
        // burst at 1.5 s.
        w.frames(1);
        w.world.engine.time().timeScale = c.timeScale;
        w.frames(c.frames);
        SCOPED_TRACE(testing::Message() << c.distance << " units at " << c.timeScale);
        // Bursts at 0.5 and 1.0 s: two muzzles each.
        EXPECT_EQ(made(w, "Bullet(Clone)"), c.bullets);
        // With no burst there is no bullet to look at, so the checks through `gun.bullet` run only
        // where some were fired.
        if (c.bullets) {
            EXPECT_NEAR(gun.direction, 360.0f, 1e-3f);  // pointing at +x
            const auto* b = gun.bullet->getComponent<player::bulletbehaviour>();
            EXPECT_EQ(b->owner.get(), &gun.gameObject());
            EXPECT_FLOAT_EQ(b->range, 2.0f);
        }
    }
}

TEST(MachineGunTurret, ABlimpSetsTheBulletSpeedOfItsGuns) {
    EnemyWorld w;
    // Far outside the firing distance, so no burst plays a part and only the speed setting is
    // tested.
    auto& target = w.plane("Player", {30.0f, 0.0f});
    auto& gun = machineGun(w, target.gameObject());
    auto& blimp = w.scene().createObject("Blimp").addComponent<enemies::blimpcontroller>();
    blimp.MachineGunBulletspeed = 20.0f;
    // The blimp reaches its guns through this list. One frame is enough for its 20 to replace the
    // 12 set by the helper.
    blimp.machinegunturret.push_back(Ref<GameObject>(gun.gameObject()));
    w.frames(1);
    EXPECT_FLOAT_EQ(gun.speed, 20.0f);
}

TEST(MissileTurret, LaunchesAtOnceWhenThePlayerComesWithinTenUnitsWithItsOwnFlight) {
    EnemyWorld w("Creative");
    // The creative missile keys are not the turret's.
    shared::write(w.world.engine.prefs(), shared::keys::MissileMaxacc, 99.0f);
    auto& target = w.plane("Player", {12.0f, 0.0f});
    GameObject& spawner = w.scene().createObject("MissileSpawner");
    GameObject& turret = w.scene().createObject("MissileTurret");
    GameObject& launch = w.scene().createObject("Launch", &turret);
    auto& t = turret.addComponent<enemies::MissileTurret>();
    t.missileprefab = scenes::missileTemplate();
    t.player = target.gameObject();
    // Launched missiles become children of this object, not of the turret or of the launch point.
    t.missilecontroller = spawner;
    t.spawnposition = launch;
    t.spawnrate = 3.0f;
    t.spawnrandom = 1.0f;
    t.maxaccelleration = 4.0f;
    t.terminalvelocity = 8.0f;
    // Two seconds at 12 units must launch nothing. After the move to 9 units a single frame has to
    // be enough.
    w.frames(120);
    EXPECT_EQ(made(w, "Missile(Clone)"), 0);
    target.gameObject().transform().setPosition(Vec2{9.0f, 0.0f});
    w.frames(1);
    // An assertion that stops the test, because the lines below dereference `t.missile`.
    ASSERT_EQ(made(w, "Missile(Clone)"), 1);
    EXPECT_EQ(t.missile->parent(), &spawner);
    const auto* m = t.missile->getComponent<enemies::Missilephysics>();
    EXPECT_FLOAT_EQ(m->maxaccelleration, 4.0f);
    EXPECT_EQ(m->player.get(), &target.gameObject());
    // One frame is about 0.017 s, while a timer left running since the start would be past 2 s.
    EXPECT_LT(t.spawntimer, 0.02f);  // restarted, then one frame
}

TEST(JeepController, TheMotorFollowsThePlayersSideOrThatOfAPlaneInItsZone) {
    PlaneWorld w;
    auto& target = w.plane("Player", {-20.0f, 6.0f});
    GameObject& jeep = w.scene().createObject("Jeep");
    jeep.transform().setPosition(Vec2{0.0f, 0.0f});
    auto& chassis = jeep.addComponent<Rigidbody>();
    // Locking the chassis keeps the running motor from rolling the jeep, so its distance and side
    // change only when the test moves something else.
    chassis.lockCompletely();
    // The zone reaches 1.5 units from the centre on each side, so the plane placed later at (0.8,
    // 0.5) is inside it and the player is not.
    jeep.addComponent<Shape>(ShapeDef::box({3.0f, 3.0f}), true);
    GameObject& wheel = w.scene().createObject("Wheel");
    wheel.transform().setPosition(Vec2{-1.0f, -1.0f});
    auto& wheelBody = wheel.addComponent<Rigidbody>();
    wheel.addComponent<Shape>(ShapeDef::circle(0.4f), false);
    auto& joint = jeep.addComponent<WheelJoint>(Ref<Rigidbody>(wheelBody), Vec2{-1.0f, -1.0f});
    auto& drive = jeep.addComponent<enemies::JeepController>();
    drive.backwheeljoint = joint;
    drive.player = target.gameObject();
    drive.speed = 300.0f;
    drive.torque = 50.0f;
    w.frames(2);
    // The player is to the left: the jeep is on its right (offset > 0).
    EXPECT_FLOAT_EQ(joint.motor().speed, 300.0f);
    EXPECT_FLOAT_EQ(joint.motor().maxTorque, 50.0f);
    // Both axes count: 20 across and 6 up give about 20.88.
    EXPECT_NEAR(drive.distanceToPlayer, std::sqrt(20.0f * 20.0f + 36.0f), 1e-3f);

    // An enemy plane just right of the jeep, inside its zone: its side rules.
    auto& plane = w.enemy({0.8f, 0.5f}, target);
    // Several frames, because the zone notices the plane only in a physics step and a single frame
    // may not hold one.
    w.frames(3);
    EXPECT_TRUE(drive.runningAway);
    // The player on the left still calls for +300, so the reversed sign shows that the plane on
    // the right takes precedence.
    EXPECT_FLOAT_EQ(joint.motor().speed, -300.0f);
    // The plane is destroyed inside the zone instead of flying out, and the jeep must still turn
    // its attention back to the player.
    w.scene().destroy(plane.gameObject());
    w.frames(3);
    EXPECT_FALSE(drive.runningAway);
    EXPECT_FLOAT_EQ(joint.motor().speed, 300.0f);

    // Level with the player: no side, so the jeep waits.
    target.gameObject().transform().setPosition(Vec2{0.0f, 6.0f});
    w.frames(1);
    // Only the horizontal offset chooses the direction; the player is still 6 units above.
    EXPECT_FLOAT_EQ(joint.motor().speed, 0.0f);
}
