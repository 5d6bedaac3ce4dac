/*
 * Releases enemy planes around the player and keeps count of those alive. Each frame the update
 * refreshes the flight ranges for the scene, then weighs score, live count and timer before it
 * calls the spawn, which places a copy, draws its flight values and hands it the references it
 * needs. The count is shared with the planes: it rises here on a spawn, and a dying plane lowers
 * it through the reference it was given. Planes are children of this object, and the on-screen
 * clearing relies on that to find them.
 */
#include "enemies/Planecontrol.h"

#include "enemies/SpawnPlacement.h"

#include "enemies/Planephysics.h"
#include "platform/core/Description.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/text/Rounding.h"
#include "scoring/PlayerView.h"
#include "shared/ActiveScene.h"
#include "shared/FlightLimits.h"
#include "shared/PrefKeys.h"

namespace enemies {

namespace keys = shared::keys;
using platform::Vec2;

namespace {

// However high the score, no more planes than this at once.
constexpr float kMostPlanes = 11.0f;
// How far each spawn pushes the next spawn out.
constexpr float kSpawnZoneGrowth = 0.5f;
// The flight values of every plane in "Arcade", whatever the scene authored.
constexpr Vec2 kArcadeMaxAcceleration{2.5f, 3.5f};
constexpr Vec2 kArcadeTerminalVelocity{10.0f, 11.0f};
constexpr Vec2 kArcadeGravity{0.02f, 0.04f};
// Randomexplosion draws from this range and rounds: 1 to 3 get a whole unit
// each, 4 only 0.9 of one (0.5 itself rounds to 0 and also gives the fourth).
constexpr float kExplosionDrawLow = 0.5f;
constexpr float kExplosionDrawHigh = 4.4f;

}  // namespace

// The timer test in update() is strict, so a timer equal to spawnrate does not pass yet; the first
// frame's deltaTime carries it over.
void Planecontrol::start() {
    spawntimer = spawnrate;
}

void Planecontrol::update() {
    // Refreshed every frame, so a moved slider reaches the next plane spawned; planes already
    // flying keep the values drawn for them in spawn().
    if (shared::activeSceneIs(engine(), shared::kCreative)) {
        const platform::PreferenceStore& store = prefs();
        maxaccelerationrange = {shared::readFlyable(store, keys::PlaneMaxaccrangemin),
                                shared::readFlyable(store, keys::PlaneMaxaccrangemax)};
        terminalvelocityrange = {shared::readFlyable(store, keys::PlaneTermVelrangemin),
                                 shared::readFlyable(store, keys::PlaneTermVelrangemax)};
        gravityrange = {shared::readFlyable(store, keys::PlaneGravityrangemin),
                        shared::readFlyable(store, keys::PlaneGravityrangemax)};
    }
    // Overwrites the members themselves, so the ranges the scene authored are gone after the first
    // frame here and describe() reports these.
    if (shared::activeSceneIs(engine(), shared::kArcade)) {
        maxaccelerationrange = kArcadeMaxAcceleration;
        terminalvelocityrange = kArcadeTerminalVelocity;
        gravityrange = kArcadeGravity;
    }
    auto* pc = player ? player->getComponent<scoring::PlayerView>() : nullptr;
    if (!pc || !missileprefab) {
        if (!warned_) {
            warned_ = true;
            platform::Log::warning("Planecontrol on \"" + gameObject().name +
                                   "\": needs a player and a plane "
                                   "template; no planes are spawned");
        }
    } else {
        const float score = static_cast<float>(pc->currentScore());
        // The live count may reach one more than the score until the cap takes over: score 0
        // allows one plane, score 3 allows four, score 10 allows eleven, and higher scores still
        // allow eleven.
        if (spawnrequirement <= score && enemyclonecount < score + 1.0f && spawntimer > spawnrate &&
            enemyclonecount < kMostPlanes) {
            spawn();
            // The plane just placed used the old distance, so the step counts from the next one.
            // Growth stops at the first value that is not below the maximum: 9.8 with a maximum of
            // 10 becomes 10.3 and stays there.
            if (spawnZone < spawnZoneMax) spawnZone += kSpawnZoneGrowth;
        }
    }
    // Runs even while the score or the live count holds spawning back. A timer that is already
    // past spawnrate therefore lets a plane come in the first update after a place becomes free.
    spawntimer += time().deltaTime;
}

void Planecontrol::spawn() {
    // Checked again because spawn() is public and can be called without going through update().
    // Unlike the warning there, this one is logged on every failed call.
    if (!player || !player->getComponent<scoring::PlayerView>() || !missileprefab) {
        platform::Log::warning("Planecontrol on \"" + gameObject().name +
                               "\": spawn() needs a player and a plane template");
        return;
    }
    platform::Random& random = this->random();
    const Vec2 at = player->transform().position().xy();
    // Only x and y: the copy keeps the depth the spawner was given.
    const platform::Vec2 placed = spawnPositionAround(random, at, spawnZone);
    position.x = placed.x;
    position.y = placed.y;

    // Parenting the copy to this object is what lets deleteOnScreenChildren() reach it later.
    platform::GameObject& copy = scene().instantiate(missileprefab, position, 0.0f, &gameObject());
    missile = copy;
    if (auto* plane = copy.getComponent<Planephysics>()) {
        plane->player = player;
        plane->explosionprefab = explosionprefab;
        plane->smallExplosionPrefab = smallExplosionPrefab;
        plane->indicatorbuffer = indicatorbuffer;
        // Gives the plane its way back to enemyclonecount; without it Destruct() could not free
        // the plane's place and the cap would fill up for good.
        plane->planecontroller = gameObject();
        // One draw per plane and value, so planes released under the same ranges still fly
        // differently.
        plane->maxaccelleration = random.range(maxaccelerationrange.x, maxaccelerationrange.y);
        plane->terminalvelocity = random.range(terminalvelocityrange.x, terminalvelocityrange.y);
        plane->gravity = random.range(gravityrange.x, gravityrange.y);
        plane->explosion = Randomexplosion();
        plane->icePuff = icePuff;
        if (shared::activeSceneIs(engine(), shared::kArcade)) {
            plane->combocontroller = combocontroller;
            plane->coinprefab = coinprefab;
        }
    } else {
        platform::Log::warning("Planecontrol on \"" + gameObject().name + "\": the copy of \"" +
                               missileprefab->name + "\" carries no Planephysics");
    }
    // Reset here rather than in update(), so a direct call to spawn() also delays the next timed
    // plane by a full spawnrate.
    spawntimer = 0.0f;
    enemyclonecount += 1.0f;
}

platform::ClipRef Planecontrol::Randomexplosion() {
    // Ties go to the even number: 1.5 and 2.5 both give 2, while 3.5 gives 4. The results are
    // whole numbers, so the exact comparisons below are reliable.
    const float pick =
        platform::roundHalfToEven(random().range(kExplosionDrawLow, kExplosionDrawHigh));
    if (pick == 1.0f) return explosion1;
    if (pick == 2.0f) return explosion2;
    if (pick == 3.0f) return explosion3;
    return explosion4;
}

void Planecontrol::deleteOnScreenChildren() {
    // Nothing is destroyed here (the planes go in their own next frame), so
    // the children stay put while this walks them.
    const auto& children = gameObject().children();
    // Health at or below zero makes the plane's own update() call Destruct(), so the explosion,
    // the kill credit and the lowered count all follow the normal path. Destroying the object here
    // would skip them and leave enemyclonecount too high.
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (auto* plane = children[i]->getComponent<Planephysics>()) {
            if (plane->onscreen) plane->health = -10.0f;
        } else {
            platform::Log::warning("Planecontrol: child \"" + children[i]->name +
                                   "\" carries no Planephysics; left alone");
        }
    }
}

void Planecontrol::describe(platform::Description& out) const {
    out.field("missileprefab", missileprefab ? missileprefab->name : std::string());
    out.field("missile", missile.get());
    out.field("player", player.get());
    out.field("combocontroller", combocontroller.get());
    out.field("position", position);
    out.field("spawntimer", spawntimer);
    out.field("spawnrate", spawnrate);
    out.field("indicatorbuffer", indicatorbuffer);
    out.field("spawnrequirement", spawnrequirement);
    out.field("enemyclonecount", enemyclonecount);
    out.field("maxaccelerationrange", maxaccelerationrange);
    out.field("terminalvelocityrange", terminalvelocityrange);
    out.field("gravityrange", gravityrange);
    out.field("spawnZone", spawnZone);
    out.field("spawnZoneMax", spawnZoneMax);
}

}  // namespace enemies
