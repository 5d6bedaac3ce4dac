/*
 * Assembles the main mode from the shared builders and ties the results together. buildSkyFlight
 * supplies the player, the HUD and the run's tally; screens, combo, spawners, coins and ads are
 * then added around them. The order follows the data: a builder that needs another's result comes
 * after it, and the player, which exists before most of these objects, gets them through its
 * fields afterwards.
 */
#include "scenes/ArcadeScene.h"

#include "art/Palette.h"
#include "localization/I18nTextTranslator.h"
#include "player/FlightHint.h"
#include "scenes/UiBuilder.h"

#include "platform/core/Scene.h"
#include "progression/GameOverBanner.h"
#include "scenes/AdLayer.h"
#include "scenes/ArcadeTuning.h"
#include "scenes/GameScreens.h"
#include "scenes/MissileSpawner.h"
#include "scenes/PlacedEnemies.h"
#include "scenes/PlaneSpawner.h"
#include "scenes/ScoreUi.h"
#include "scenes/SkyWorld.h"
#include "shared/ObjectNames.h"

namespace scenes {

using namespace platform;
using namespace scenes::arcade;

namespace {

// Small beside the score, but read at a glance: the corner it sits in is
// free in "Arcade", whose stick read-outs never show.
constexpr Vec2 kBestSize{230.0f, 38.0f};
// The pill ends 20 + 38 = 58 units below the top edge, clear of the hint's pill, which starts at
// 108.
constexpr float kBestFontSize = 24.0f;

}  // namespace

void buildArcadeScene(Scene& scene) {
    const SkyFlight flight = buildSkyFlight(scene, "arcade");
    const Hud& hud = flight.hud;
    player::Playercontroller& pc = *flight.pc;
    GameObject& plane = pc.gameObject();
    const GameScreens screens = buildGameScreens(scene, *hud.screens, pc);
    // With the ground's top at -8, the free band is 56 units high, or 3.5 views of 16 units each.
    pc.skyLimit = kSkyLimit;
    // A soft pill behind the first-flight hint, as behind the score.
    GameObject& hintPanel = image(scene, *hud.gameUI, "HintBack",
                                  Placement::at({0.5f, 1.0f}, {0.0f, -108.0f}, {540.0f, 86.0f}),
                                  "ui/panel", art::palette::ink.withAlpha(0.35f))
                                .gameObject();
    // Wrapping lets a longer translation break into lines inside the 540-unit pill.
    translatedLabel(scene, hintPanel, "Hint", Placement::fill(), "Hint", 26.0f, art::palette::cream)
        .wrap = true;
    // Sits on the HUD, not on the pill it controls, so it doesn't depend on the pill being active.
    auto& hint = hud.gameUI->addComponent<player::FlightHint>();
    hint.player = pc;
    hint.hint = hintPanel;
    // The record to beat, in the corner, for the whole run, on a pill like the score's.
    GameObject& best = image(scene, *hud.gameUI, "HighscoreBack",
                             Placement::at({0.0f, 1.0f}, {20.0f, -20.0f}, kBestSize), "ui/panel",
                             art::palette::ink.withAlpha(0.35f))
                           .gameObject();
    // Two separate constants: kRangeText names the object, kHighscoreId picks the text.
    translatedLabel(scene, best, std::string(shared::names::kRangeText), Placement::fill(),
                    std::string(localization::I18nTextTranslator::kHighscoreId), kBestFontSize,
                    art::palette::sun);
    scoring::Combo& combo = buildComboUi(scene, *hud.canvas, plane);
    scoring::RunTally& tally = *flight.tally;
    // The tally came with the flight, before the combo existed, so the link is made here.
    tally.combo = combo;
    enemies::Missilecontrol& missiles = buildMissileSpawner(scene, pc);
    // Both spawners take the combo's object, not the component, so the combo has to be built
    // before them.
    missiles.combocontroller = combo.gameObject();
    enemies::Planecontrol& planes = buildPlaneSpawner(scene, pc);
    planes.combocontroller = combo.gameObject();
    // Needs the plane, the missile spawner and the combo, so it can't move above any of them.
    placeArcadeForces(scene, {&plane, &missiles.gameObject(), &combo.gameObject()}, kGroundTop);
    const CoinUi coins = buildCoinUi(scene, *hud.screens, *hud.canvas, *screens.coincount);
    pc.coinspawn = coins.launcher->gameObject();
    // Comes after the coin UI because the summary uses its launcher.
    buildRunSummary(scene, screens, *hud.canvas, tally, *coins.launcher);
    pc.pausemenu = screens.pausemenu;
    pc.gameoverobjects = screens.gameoverobjects;
    pc.I18nTextmanager = screens.highscoreCaption;
    pc.coincount = screens.coincount;
    pc.planecontroller = planes.gameObject();
    pc.missilecontroller = missiles.gameObject();
    // Made before the reward buttons, which take the banner as an argument.
    GameObject& banner = scene.createObject("GameOverBanner");
    banner.addComponent<progression::GameOverBanner>();
    pc.GameOverBanner = banner;
    buildRewardButtons(scene, screens, pc, banner);
    // Takes nothing but the scene: the ads bring their own canvas, and its sorting order, not this
    // position, puts them on top.
    buildAdLayer(scene);
}

}  // namespace scenes
