#include "scenes/ArcadeScene.h"

#include "platform/core/Scene.h"
#include "scenes/ArcadeTuning.h"
#include "scenes/GameScreens.h"
#include "scenes/MissileSpawner.h"
#include "scenes/PlacedEnemies.h"
#include "scenes/PlaneSpawner.h"
#include "scenes/ScoreUi.h"
#include "scenes/SkyWorld.h"

namespace scenes {

using namespace platform;
using namespace scenes::arcade;

void buildArcadeScene(Scene& scene) {
    const SkyFlight flight = buildSkyFlight(scene, "arcade");
    const Hud& hud = flight.hud;
    player::Playercontroller& pc = *flight.pc;
    GameObject& plane = pc.gameObject();
    const GameScreens screens = buildGameScreens(scene, *hud.canvas, pc);
    pc.skyLimit = kSkyLimit;
    scoring::Combo& combo = buildComboUi(scene, *hud.canvas, plane);
    enemies::Missilecontrol& missiles = buildMissileSpawner(scene, pc);
    missiles.combocontroller = combo.gameObject();
    buildPlaneSpawner(scene, pc).combocontroller = combo.gameObject();
    placeArcadeForces(scene, {&plane, &missiles.gameObject(), &combo.gameObject()}, kGroundTop);
    const CoinUi coins = buildCoinUi(scene, *hud.canvas, *screens.coincount);
    pc.coinspawn = coins.launcher->gameObject();
    pc.pausemenu = screens.pausemenu;
    pc.gameoverobjects = screens.gameoverobjects;
    pc.I18nTextmanager = screens.highscoreCaption;
    pc.coincount = screens.coincount;
}

}  // namespace scenes
