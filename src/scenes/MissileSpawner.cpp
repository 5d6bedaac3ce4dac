#include "scenes/MissileSpawner.h"

#include "scenes/ExplosionTemplate.h"
#include "scenes/MissileTemplate.h"

namespace scenes {

namespace {

// Missiles are the first threat, so they come from the very start: with the
// timer starting full, the first one is released at once, about seventeen
// units away, and takes a few seconds to arrive.
constexpr float kSpawnRequirement = 0.0f;
// Base seconds of game time between missiles.
constexpr float kSpawnRate = 5.0f;
// Once the timer passes spawnrate - spawnrandom a missile comes within a
// frame or two, so in practice one arrives every four seconds of game time:
// a new dart to dodge before the last is dealt with, never a flood.
constexpr float kSpawnRandom = 1.0f;
// Distance from the player on each axis: beyond the top or bottom of the
// screen (half-height 8) but inside its sides, so a missile starts just out
// of sight and its marker warns of it before it arrives.
constexpr float kSpawnZone = 12.0f;
// The marker's inset from the screen edge: its size, so it never clips.
constexpr float kIndicatorBuffer = 0.7f;
constexpr float kMissileDepth = 0.0f;
// Steering pull far from the player: at top speed its tightest turn has a
// radius of about eighteen units, so a sharp turn makes a missile overshoot,
// while a plane that hangs about is caught within about three seconds.
constexpr float kMissileMaxAcceleration = 5.0f;
// Top speed, a bit below the plane's 11: a plane flying straight outruns a
// missile, but only while it keeps going.
constexpr float kMissileTerminalVelocity = 9.5f;
// A gentle sag, so missiles arc and the ground can catch the ones that chase
// the plane down low.
constexpr float kMissileGravity = 1.0f;

}  // namespace

enemies::Missilecontrol& buildMissileSpawner(platform::Scene& scene,
                                             player::Playercontroller& player) {
    platform::GameObject& object = scene.createObject("MissileSpawner");
    auto& spawner = object.addComponent<enemies::Missilecontrol>();
    spawner.missileprefab = missileTemplate();
    spawner.explosionprefab = explosionTemplate();
    spawner.icePuff = icePuffTemplate();
    spawner.player = player.gameObject();
    spawner.position = {0.0f, 0.0f, kMissileDepth};
    spawner.spawnrate = kSpawnRate;
    spawner.spawnrandom = kSpawnRandom;
    spawner.indicatorbuffer = kIndicatorBuffer;
    spawner.spawnrequirement = kSpawnRequirement;
    spawner.maxaccelleration = kMissileMaxAcceleration;
    spawner.terminalvelocity = kMissileTerminalVelocity;
    spawner.gravity = kMissileGravity;
    spawner.spawnZone = kSpawnZone;
    return spawner;
}

}  // namespace scenes
