#include "scenes/CreativeScene.h"

#include "art/Palette.h"
#include "creative/CreativeModeInitiation.h"
#include "creative/Statspanelcontroller.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "scenes/ArcadeTuning.h"
#include "scenes/GameScreens.h"
#include "scenes/MissileSpawner.h"
#include "scenes/PlaneSpawner.h"
#include "scenes/SkyWorld.h"
#include "scenes/TuningPanel.h"
#include "scenes/UiBuilder.h"

namespace scenes {

using namespace platform;
using namespace scenes::arcade;
namespace palette = art::palette;

namespace {

constexpr float kStatsFont = 15.0f;
constexpr Vec2 kHudButtonSize{130.0f, 40.0f};

// One text of the stats display, on a dim plate so it reads over the sky.
void statsText(Scene& scene, GameObject& parent, const char* name, const Placement& placement,
               GameObject& subject, GameObject& canvas) {
    auto& plate = image(scene, parent, name, placement, "ui/panel", palette::ink.withAlpha(0.5f));
    auto& text = label(scene, plate.gameObject(), "Text",
                       {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {-20.0f, -14.0f}}, "",
                       kStatsFont, TextAlignment::UpperLeft, palette::cream);
    auto& panel = text.gameObject().addComponent<creative::Statspanelcontroller>();
    panel.subject = subject;
    panel.textbody = text;
    panel.fontcontroller = canvas;
}

// The player's values on the left under the stick read-outs; the enemy planes'
// ranges and the missiles' values on the right, above the power button.
GameObject& buildStatsMenu(Scene& scene, GameObject& canvas, GameObject& plane,
                           GameObject& planeSpawner, GameObject& missileSpawner) {
    GameObject& stats = widget(scene, canvas, "StatsMenu", Placement::fill());
    statsText(scene, stats, "PlayerStats",
              Placement::at({0.0f, 1.0f}, {14.0f, -112.0f}, {210.0f, 172.0f}), plane, canvas);
    statsText(scene, stats, "EnemyPlaneStats",
              Placement::at({1.0f, 1.0f}, {-14.0f, -112.0f}, {200.0f, 124.0f}), planeSpawner,
              canvas);
    // Under the enemy planes' block, so the three fit the height of a 21:9
    // screen too.
    statsText(scene, stats, "EnemyMissileStats",
              Placement::at({1.0f, 1.0f}, {-14.0f, -246.0f}, {200.0f, 82.0f}), missileSpawner,
              canvas);
    stats.setActive(false);
    return stats;
}

}  // namespace

void buildCreativeScene(Scene& scene) {
    // First of all, so its defaults are stored before the plane reads them.
    auto& initiation = scene.createObject("CreativeModeInitiation")
                           .addComponent<creative::CreativeModeInitiation>();
    const SkyFlight flight = buildSkyFlight(scene, "creative");
    const Hud& hud = flight.hud;
    player::Playercontroller& pc = *flight.pc;
    GameObject& plane = pc.gameObject();
    enemies::Missilecontrol& missiles = buildMissileSpawner(scene, pc);
    enemies::Planecontrol& planes = buildPlaneSpawner(scene, pc);
    pc.statsmenu =
        buildStatsMenu(scene, *hud.canvas, plane, planes.gameObject(), missiles.gameObject());
    pc.Xval = hud.xval;
    pc.Yval = hud.yval;

    Button& stats = translatedButton(scene, *hud.gameUI, "Stats",
                                     Placement::at({1.0f, 1.0f}, {-116.0f, -66.0f}, kHudButtonSize),
                                     "ui/panel", palette::cream, "Stats", 22.0f);
    stats.onClick.add([&pc] { pc.Showstats(); });
    Button& open = translatedButton(scene, *hud.gameUI, "Tuning",
                                    Placement::at({1.0f, 1.0f}, {-116.0f, -20.0f}, kHudButtonSize),
                                    "ui/panel", palette::sun, "Tuning", 22.0f);

    const TuningPanel tuning = buildTuningPanel(scene, *hud.screens);
    initiation.Maxacc = tuning.maxacc->gameObject();
    initiation.Termvel = tuning.termvel->gameObject();
    initiation.Gravity = tuning.gravity->gameObject();
    initiation.PMaxacc = tuning.planeMaxacc->gameObject();
    initiation.PTermVel = tuning.planeTermvel->gameObject();
    initiation.PGravity = tuning.planeGravity->gameObject();
    initiation.MMaxacc = tuning.missileMaxacc->gameObject();
    initiation.MTermvel = tuning.missileTermvel->gameObject();
    initiation.MGravity = tuning.missileGravity->gameObject();
    // Tuning stops the game, as the pause does, so nothing happens unseen
    // behind the panel; closing it plays on in slow motion with the plane's
    // new values.
    GameObject* panel = tuning.panel;
    Engine& engine = scene.engine();
    open.onClick.add([&pc, panel, &engine] {
        panel->setActive(true);
        engine.time().timeScale = 0.0f;
        pc.ispaused = true;
    });
    tuning.close->onClick.add([&pc, panel] {
        panel->setActive(false);
        pc.Resume();
        pc.Closedsettings();
    });

    const GameScreens screens = buildGameScreens(scene, *hud.screens, pc);
    pc.pausemenu = screens.pausemenu;
    pc.gameoverobjects = screens.gameoverobjects;
    pc.I18nTextmanager = screens.highscoreCaption;
}

}  // namespace scenes
