#include "enemies/Missilecontrol.h"

#include "enemies/SpawnPlacement.h"

#include "enemies/Missilephysics.h"
#include "platform/core/Description.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "scoring/PlayerView.h"
#include "shared/ActiveScene.h"
#include "shared/FlightLimits.h"
#include "shared/PrefKeys.h"

namespace enemies {

namespace keys = shared::keys;

namespace {

// -1 or 0, each half the time: an integer draw whose upper bound 1 is excluded.
int coinFlip(platform::Random& random) {
    return random.range(-1, 1);
}

}  // namespace

void Missilecontrol::start() {
    // The first missile comes in the first or second frame the score allows.
    spawntimer = spawnrate;
}

void Missilecontrol::update() {
    if (shared::activeSceneIs(engine(), shared::kCreative)) {
        maxaccelleration = shared::readFlyable(prefs(), keys::MissileMaxacc);
        terminalvelocity = shared::readFlyable(prefs(), keys::MissileTermvel);
        gravity = shared::readFlyable(prefs(), keys::MissileGravity);
    }
    auto* pc = player ? player->getComponent<scoring::PlayerView>() : nullptr;
    if (!pc || !missileprefab) {
        if (!warned_) {
            warned_ = true;
            platform::Log::warning("Missilecontrol on \"" + gameObject().name +
                                   "\": needs a player and a missile "
                                   "template; no missiles are spawned");
        }
    } else if (spawnrequirement <= static_cast<float>(pc->currentScore())) {
        // Drawn anew every frame: once past spawnrate - spawnrandom a missile
        // comes with even odds each frame, at the latest just past spawnrate.
        if (spawntimer > spawnrate + spawnrandom * static_cast<float>(coinFlip(random()))) spawn();
    }
    // Runs while the score is too low too, so the first missile after the
    // requirement is met comes at once.
    spawntimer += time().deltaTime;
}

void Missilecontrol::spawn() {
    if (!player || !player->getComponent<scoring::PlayerView>() || !missileprefab) {
        platform::Log::warning("Missilecontrol on \"" + gameObject().name +
                               "\": spawn() needs a player and a missile template");
        return;
    }
    const platform::Vec2 at = player->transform().position().xy();
    // Only x and y: the copy keeps the depth the spawner was given.
    const platform::Vec2 placed = spawnPositionAround(random(), at, spawnZone);
    position.x = placed.x;
    position.y = placed.y;

    platform::GameObject& copy = scene().instantiate(missileprefab, position, 0.0f, &gameObject());
    missile = copy;
    if (auto* m = copy.getComponent<Missilephysics>()) {
        m->takeOrders({player, explosionprefab, indicatorbuffer, maxaccelleration, terminalvelocity,
                       gravity, combocontroller});
        m->icePuff = icePuff;
    } else {
        platform::Log::warning("Missilecontrol on \"" + gameObject().name + "\": the copy of \"" +
                               missileprefab->name + "\" carries no Missilephysics");
    }
    spawntimer = 0.0f;
}

void Missilecontrol::deleteAllMissiles() {
    // Destruction waits for the end of the frame, so the children stay put
    // while this walks them and every missile present now is reached.
    const auto& children = gameObject().children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (auto* m = children[i]->getComponent<Missilephysics>()) {
            m->selfDestruct();
        } else {
            platform::Log::warning("Missilecontrol: child \"" + children[i]->name +
                                   "\" carries no Missilephysics; left alone");
        }
    }
}

void Missilecontrol::describe(platform::Description& out) const {
    out.field("missileprefab", missileprefab ? missileprefab->name : std::string());
    out.field("missile", missile.get());
    out.field("explosionprefab", explosionprefab ? explosionprefab->name : std::string());
    out.field("combocontroller", combocontroller.get());
    out.field("player", player.get());
    out.field("icePuff", icePuff ? icePuff->name : std::string());
    out.field("position", position);
    out.field("spawntimer", spawntimer);
    out.field("spawnrate", spawnrate);
    out.field("spawnrandom", spawnrandom);
    out.field("indicatorbuffer", indicatorbuffer);
    out.field("spawnrequirement", spawnrequirement);
    out.field("maxaccelleration", maxaccelleration);
    out.field("terminalvelocity", terminalvelocity);
    out.field("gravity", gravity);
    out.field("spawnZone", spawnZone);
}

}  // namespace enemies
