#include "scenes/PlaneSpawner.h"

#include "art/Sounds.h"
#include "platform/physics/Shape.h"
#include "player/Backgroundscrolling.h"
#include "scenes/ArcadeTuning.h"
#include "scenes/CollisionLayers.h"
#include "scenes/EnemyEdge.h"
#include "scenes/EnemyPlaneTemplate.h"
#include "scenes/ExplosionTemplate.h"
#include "shared/ObjectNames.h"

namespace scenes {

namespace {

// Planes are what scores, so they come from the very start.
constexpr float kSpawnRequirement = 0.0f;
// Seconds of game time between planes once a place is free: a downed plane is
// replaced soon, but not before the player has drawn breath.
constexpr float kSpawnRate = 6.0f;
// The first planes start just off the top or bottom of the screen (half-height
// 8) and further out the longer the run goes, so a crowd of planes arrives
// spread out rather than in one clump.
constexpr float kSpawnZoneStart = 13.0f;
constexpr float kSpawnZoneMax = 20.0f;
// The arrow's inset from the screen edge: its size, so it never clips.
constexpr float kIndicatorBuffer = 0.8f;
constexpr float kPlaneDepth = 0.0f;
// The ranges outside "Arcade" and "Creative" (which set their own): the
// arcade ones, so a test scene flies like the real game.
constexpr platform::Vec2 kMaxAccelerationRange{2.5f, 3.5f};
constexpr platform::Vec2 kTerminalVelocityRange{10.0f, 11.0f};
constexpr platform::Vec2 kGravityRange{0.02f, 0.04f};

// The ceiling: its underside lies this far above the sky limit, so a plane
// can still reach a player who strays just past the limit, and it is thick
// and wide enough that no plane gets through or round it in one step.
constexpr float kSpaceClearance = 4.0f;
constexpr platform::Vec2 kSpaceSize{400.0f, 10.0f};

void buildSpace(platform::Scene& scene, player::Playercontroller& player) {
    platform::GameObject& space = scene.createObject("Space");
    space.tag = shared::names::kSpaceTag;
    space.addComponent<platform::Shape>(platform::ShapeDef::box(kSpaceSize), false,
                                        layers::defaultMaterial());
    addEnemyEdge(space, kSpaceSize, -1.0f);
    auto& follow = space.addComponent<player::Backgroundscrolling>();
    follow.player = player.gameObject();
    follow.posOffset = {0.0f, arcade::kSkyLimit + kSpaceClearance + kSpaceSize.y / 2.0f};
    follow.xLock = true;
    space.transform().setPosition(follow.posOffset);
}

}  // namespace

enemies::Planecontrol& buildPlaneSpawner(platform::Scene& scene, player::Playercontroller& player) {
    buildSpace(scene, player);
    platform::GameObject& object = scene.createObject("PlaneSpawner");
    auto& spawner = object.addComponent<enemies::Planecontrol>();
    spawner.missileprefab = enemyPlaneTemplate();
    spawner.explosionprefab = explosionTemplate();
    spawner.smallExplosionPrefab = smallExplosionTemplate();
    spawner.icePuff = icePuffTemplate();
    spawner.player = player.gameObject();
    spawner.position = {0.0f, 0.0f, kPlaneDepth};
    spawner.spawnrate = kSpawnRate;
    spawner.indicatorbuffer = kIndicatorBuffer;
    spawner.spawnrequirement = kSpawnRequirement;
    spawner.maxaccelerationrange = kMaxAccelerationRange;
    spawner.terminalvelocityrange = kTerminalVelocityRange;
    spawner.gravityrange = kGravityRange;
    spawner.explosion1 = art::sound("explosion1");
    spawner.explosion2 = art::sound("explosion2");
    spawner.explosion3 = art::sound("explosion3");
    spawner.explosion4 = art::sound("explosion4");
    spawner.spawnZone = kSpawnZoneStart;
    spawner.spawnZoneMax = kSpawnZoneMax;
    return spawner;
}

}  // namespace scenes
