#include "scenes/PlacedEnemies.h"

#include <string>

#include "art/ArtNames.h"
#include "art/Palette.h"
#include "enemies/PlaneIndicator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shape.h"
#include "platform/physics/WheelJoint.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/AbilityTemplates.h"
#include "scenes/CollisionLayers.h"
#include "scenes/DrawOrder.h"
#include "scenes/ExplosionTemplate.h"
#include "scenes/MissileTemplate.h"

namespace scenes {

using namespace platform;
namespace names = art::names;
namespace palette = art::palette;

namespace {

constexpr Vec2 kBaseSize{1.6f, 1.6f};
// The guns' pivot sits on the dome, their picture reaching 1.1 past it.
constexpr Vec2 kGunSize{1.6f, 1.0f};
constexpr Vec2 kGunPivot{0.0f, 0.75f};
constexpr Vec2 kGunPictureOffset{0.24f, 0.0f};
// Short bursts from close range: a pair of red tracers every 0.6 s of game
// time that live long enough to cross the 5-unit reach and a little more.
constexpr float kGunCooldown = 0.6f;
constexpr float kGunBulletRange = 0.6f;
constexpr float kGunBulletSpeed = 10.0f;
constexpr float kGunBulletScatter = 1.0f;
// The launcher: a missile every 5 to 7 s while the player is within reach,
// slower to turn and slower than the spawner's (flying straight escapes it).
constexpr float kLaunchRate = 7.0f;
constexpr float kLaunchRandom = 2.0f;
constexpr float kLauncherPull = 4.0f;
constexpr float kLauncherTopSpeed = 8.5f;
constexpr float kLauncherGravity = 1.0f;
constexpr float kLauncherBuffer = 0.5f;
// The jeep: about a plane's length, chasing along the ground at about 6 units
// per second (a wheel of radius 0.3 turning 1150 degrees per second).
constexpr Vec2 kJeepSize{2.2f, 1.32f};
constexpr Vec2 kChassisBox{2.0f, 0.5f};
constexpr float kWheelRadius = 0.3f;
constexpr float kWheelX = 0.6f;
constexpr float kJeepSpeed = 1150.0f;
constexpr float kJeepTorque = 40.0f;
constexpr float kJeepZoneRadius = 3.0f;
constexpr float kJeepMarkerSize = 0.7f;
constexpr float kJeepRadar = 25.0f;
// The blimp: big, slow-looking, high over the ground, with a gun under each
// end and a launcher under its gondola.
constexpr Vec2 kBlimpSize{9.0f, 4.7f};
constexpr float kBlimpGunSpeed = 14.0f;
// Where the turrets hang from, in the blimp's own space.
constexpr float kEnvelopeUnderside = -1.0f;
constexpr float kGondolaUnderside = -2.2f;

Ref<Rigidbody> lockedBody(GameObject& object) {
    auto& body = object.addComponent<Rigidbody>();
    body.setGravityScale(0.0f);
    body.lockCompletely();
    return Ref<Rigidbody>(body);
}

// The base and the turning head, the head carrying the behaviour.
GameObject& turretHead(Scene& scene, Vec2 at, const Mount& mount, const char* name,
                       std::string_view headPicture) {
    GameObject& base = scene.createObject(name, mount.carrier);
    if (mount.hanging) {
        // Upside down from the carrier's underside at `at`.
        base.transform().setLocalPosition(Vec3{at - Vec2{0.0f, kBaseSize.y / 2.0f}, 0.0f});
        base.transform().setLocalRotation(180.0f);
    } else if (mount.carrier) {
        base.transform().setLocalPosition(Vec3{at + Vec2{0.0f, kBaseSize.y / 2.0f}, 0.0f});
    } else {
        base.transform().setPosition(at + Vec2{0.0f, kBaseSize.y / 2.0f});
        lockedBody(base);
    }
    base.addComponent<SpriteRenderer>(std::string(names::turretBase), kBaseSize).sortingOrder =
        order::kTurretBase;
    GameObject& head = scene.createObject("Head", &base);
    head.transform().setLocalPosition(Vec3{kGunPivot - Vec2{0.0f, kBaseSize.y / 2.0f}, 0.0f});
    GameObject& look = scene.createObject("Look", &head);
    look.transform().setLocalPosition(Vec3{kGunPictureOffset, 0.0f});
    look.addComponent<SpriteRenderer>(std::string(headPicture), kGunSize).sortingOrder =
        order::kTurretGun;
    return head;
}

}  // namespace

enemies::MachineGunTurret& buildGunTurret(Scene& scene, Vec2 at, const ForcesContext& forces,
                                          const Mount& mount) {
    GameObject& head = turretHead(scene, at, mount, "GunTurret", names::turretGuns);
    auto& gun = head.addComponent<enemies::MachineGunTurret>();
    gun.bulletprefab = bulletTemplate();
    gun.target = forces.player;
    gun.bulletcooldown = kGunCooldown;
    gun.range = kGunBulletRange;
    gun.speed = kGunBulletSpeed;
    gun.randspeed = kGunBulletScatter;
    gun.bulletColor = palette::threatRed;
    for (float y : {0.25f, -0.25f}) {
        GameObject& muzzle = scene.createObject("Muzzle", &head);
        muzzle.transform().setLocalPosition({1.1f, y, 0.0f});
        gun.spawnpoint.push_back(Ref<GameObject>(muzzle));
    }
    return gun;
}

enemies::MissileTurret& buildMissileTurret(Scene& scene, Vec2 at, const ForcesContext& forces,
                                           const Mount& mount) {
    GameObject& head = turretHead(scene, at, mount, "MissileTurret", names::launcher);
    GameObject& mouth = scene.createObject("LaunchPoint", &head);
    mouth.transform().setLocalPosition({1.3f, 0.0f, 0.0f});
    auto& launcher = head.addComponent<enemies::MissileTurret>();
    launcher.missileprefab = missileTemplate();
    launcher.explosionprefab = explosionTemplate();
    launcher.combocontroller = forces.combo;
    launcher.player = forces.player;
    launcher.missilecontroller = forces.missileSpawner;
    launcher.spawnposition = mouth;
    launcher.spawnrate = kLaunchRate;
    launcher.spawnrandom = kLaunchRandom;
    launcher.indicatorbuffer = kLauncherBuffer;
    launcher.maxaccelleration = kLauncherPull;
    launcher.terminalvelocity = kLauncherTopSpeed;
    launcher.gravity = kLauncherGravity;
    return launcher;
}

enemies::JeepController& buildJeep(Scene& scene, Vec2 at, const ForcesContext& forces) {
    GameObject& jeep = scene.createObject("Jeep");
    const float axle = at.y + kWheelRadius;
    jeep.transform().setPosition(Vec2{at.x, axle + kChassisBox.y / 2.0f + 0.1f});
    auto& chassis = jeep.addComponent<Rigidbody>();
    chassis.setFixedRotation(true);
    jeep.addComponent<Shape>(ShapeDef::box(kChassisBox), false, layers::defaultMaterial());
    // Only planes count as intruders, so the ground under it never does.
    jeep.addComponent<Shape>(ShapeDef::circle(kJeepZoneRadius), true, layers::jeepZoneMaterial());
    jeep.addComponent<SpriteRenderer>(std::string(names::jeep), kJeepSize).sortingOrder =
        order::kTurretBase;

    auto& drive = jeep.addComponent<enemies::JeepController>();
    drive.player = forces.player;
    drive.speed = kJeepSpeed;
    drive.torque = kJeepTorque;
    for (float x : {-kWheelX, kWheelX}) {
        GameObject& wheel = scene.createObject("JeepWheel");
        wheel.transform().setPosition(Vec2{at.x + x, axle});
        auto& body = wheel.addComponent<Rigidbody>();
        wheel.addComponent<Shape>(ShapeDef::circle(kWheelRadius), false, layers::vehicleMaterial());
        wheel
            .addComponent<SpriteRenderer>(std::string(names::wheel),
                                          Vec2{2.0f * kWheelRadius, 2.0f * kWheelRadius})
            .sortingOrder = order::kTurretGun;
        const Vec2 anchor{x, axle - jeep.transform().position().y};
        auto& joint = jeep.addComponent<WheelJoint>(Ref<Rigidbody>(body), anchor);
        if (x < 0.0f) drive.backwheeljoint = joint;
    }
    // A gun rides on the jeep's back.
    buildGunTurret(scene, {-0.35f, kChassisBox.y / 2.0f}, forces, {&jeep, false});

    GameObject& marker = scene.createObject("Indicator", &jeep);
    auto& sprite = marker.addComponent<SpriteRenderer>(std::string(names::radarArrow),
                                                       Vec2{kJeepMarkerSize, kJeepMarkerSize});
    sprite.color = palette::sun;
    sprite.sortingOrder = order::kMarkers;
    auto& indicator = marker.addComponent<enemies::PlaneIndicator>();
    indicator.target = jeep;
    indicator.spriterenderer = sprite;
    indicator.radarrange = kJeepRadar;
    indicator.indicatorbuffer = 0.5f;
    return drive;
}

enemies::blimpcontroller& buildBlimp(Scene& scene, Vec2 at, const ForcesContext& forces) {
    GameObject& blimp = scene.createObject("Blimp");
    blimp.transform().setPosition(at);
    lockedBody(blimp);
    blimp.addComponent<SpriteRenderer>(std::string(names::blimp), kBlimpSize).sortingOrder =
        order::kBlimp;
    auto& carrier = blimp.addComponent<enemies::blimpcontroller>();
    carrier.MachineGunBulletspeed = kBlimpGunSpeed;
    // Under the envelope near each end, and under the gondola.
    for (float x : {-2.6f, 2.6f}) {
        auto& gun = buildGunTurret(scene, {x, kEnvelopeUnderside}, forces, {&blimp, true});
        carrier.machinegunturret.push_back(Ref<GameObject>(gun.gameObject()));
    }
    auto& launcher = buildMissileTurret(scene, {0.0f, kGondolaUnderside}, forces, {&blimp, true});
    carrier.missileturret.push_back(Ref<GameObject>(launcher.gameObject()));
    return carrier;
}

void placeArcadeForces(Scene& scene, const ForcesContext& forces, float groundTop) {
    // Out of the first screen either way, so a new run starts calm.
    buildGunTurret(scene, {18.0f, groundTop}, forces);
    buildGunTurret(scene, {-24.0f, groundTop}, forces);
    buildMissileTurret(scene, {34.0f, groundTop}, forces);
    buildMissileTurret(scene, {-45.0f, groundTop}, forces);
    buildJeep(scene, {-14.0f, groundTop}, forces);
    buildBlimp(scene, {48.0f, 11.0f}, forces);
}

}  // namespace scenes
