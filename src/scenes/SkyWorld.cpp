#include "scenes/SkyWorld.h"

#include <string>

#include "art/Palette.h"
#include "localization/Fontchanger.h"
#include "localization/Fontcontroller.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ShownWith.h"
#include "platform/physics/Shape.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "player/Backgroundscrolling.h"
#include "player/Backgroundsgroupcontroller.h"
#include "player/Cameracontroller.h"
#include "player/Joystickvalindicators.h"
#include "player/PauseKey.h"
#include "player/PowerKey.h"
#include "player/backgroundcontroller.h"
#include "player/joystickposition.h"
#include "scenes/ArcadeTuning.h"
#include "scenes/CollisionLayers.h"
#include "scenes/DrawOrder.h"
#include "scenes/EnemyEdge.h"
#include "scenes/ExplosionTemplate.h"
#include "scenes/ParallaxLayer.h"
#include "scenes/PlayerHud.h"
#include "scenes/PlayerTemplate.h"
#include "scenes/SceneBasics.h"
#include "scenes/ScoreUi.h"
#include "scenes/UiBuilder.h"
#include "shared/ObjectNames.h"

namespace scenes {

using namespace platform;
using namespace scenes::arcade;
namespace palette = art::palette;

namespace {

// Looks of the sky, in world units.
constexpr Vec2 kSkySize{60.0f, 20.0f};
struct CloudGroup {
    const char* picture;
    Vec2 cell;
    Vec2 size;
    float alpha;
    Vec2 shift;  // where in its cell the cloud sits, in cells
};
// Three groups with different cell sizes and places in the cell, so the
// repeat never lines up and no cloud starts on top of the plane.
constexpr CloudGroup kCloudGroups[] = {
    {"sky/cloud0", {21.0f, 12.0f}, {6.0f, 3.0f}, 0.95f, {0.3f, 0.28f}},
    {"sky/cloud1", {29.0f, 17.0f}, {8.0f, 4.0f}, 0.85f, {-0.35f, -0.3f}},
    {"sky/cloud2", {37.0f, 23.0f}, {5.0f, 2.5f}, 0.9f, {0.1f, -0.42f}}};
// Far clouds drift at this fraction of the camera's motion.
constexpr float kFarCloudFollow = 0.6f;
constexpr int kFarClouds = 7;
constexpr float kGroundTileWidth = 12.0f;
constexpr float kGroundTileHeight = 3.0f;

}  // namespace

GameObject& buildSkyCamera(Scene& scene, GameObject& plane, std::string_view music) {
    GameObject& cameraObject = scene.createObject("Main Camera");
    cameraObject.transform().setPosition(Vec3{plane.transform().position().xy(), -10.0f});
    auto& camera = cameraObject.addComponent<Camera>();
    camera.halfHeight = kCameraHalfHeight;
    camera.backgroundColor = palette::sky;
    addMusic(cameraObject, music, kMusicVolume);
    cameraObject.addComponent<AudioLowPassFilter>().cutoffFrequency =
        player::Cameracontroller::kOpenCutoff;
    auto& follow = cameraObject.addComponent<player::Cameracontroller>();
    follow.player = plane;
    follow.slomofrequency = kSlowMotionCutoff;
    follow.transitiontime = kCutoffTransitionTime;

    // The sky gradient rides with the camera, behind everything.
    GameObject& sky = scene.createObject("Sky", &cameraObject);
    sky.transform().setLocalPosition({0.0f, 0.0f, 10.0f});
    sky.addComponent<SpriteRenderer>("sky/gradient", kSkySize).sortingOrder = order::kSky;
    return cameraObject;
}

void buildSkyClouds(Scene& scene, GameObject& cameraObject, Rigidbody& planeBody) {
    GameObject& far = scene.createObject("FarClouds");
    auto& layer = far.addComponent<ParallaxLayer>();
    layer.camera = cameraObject;
    layer.follow = kFarCloudFollow;
    for (int i = 0; i < kFarClouds; ++i) {
        GameObject& cloud = scene.createObject("FarCloud", &far);
        cloud.transform().setLocalPosition({-18.0f + 6.0f * i, -9.0f + (i * 7) % 18, 0.0f});
        auto& sprite = cloud.addComponent<SpriteRenderer>("sky/cloud" + std::to_string(i % 3),
                                                          Vec2{3.6f, 1.8f});
        sprite.color = {1.0f, 1.0f, 1.0f, 0.45f};
        sprite.sortingOrder = order::kFarClouds;
    }
    int cloudOrder = order::kClouds;
    for (const CloudGroup& g : kCloudGroups) {
        GameObject& group = scene.createObject("CloudGroup");
        group.addComponent<player::Backgroundsgroupcontroller>().offset = g.cell;
        auto& look = group.addComponent<SpriteRenderer>(g.picture, g.size);
        look.color = {1.0f, 1.0f, 1.0f, g.alpha};
        look.enabled = false;  // only the tiles draw it
        for (int y = -1; y <= 1; ++y) {
            for (int x = -1; x <= 1; ++x) {
                GameObject& tile = scene.createObject("CloudTile", &group);
                tile.addComponent<SpriteRenderer>("", g.size).sortingOrder = cloudOrder;
                auto& t = tile.addComponent<player::backgroundcontroller>();
                t.pos = Vec2{static_cast<float>(x), static_cast<float>(y)} + g.shift;
                t.player = planeBody;
                t.backgroundgroupcontroller = group;
            }
        }
        ++cloudOrder;
    }
}

void buildSkyGround(Scene& scene, GameObject& plane, Rigidbody& planeBody) {
    // One long solid strip under the plane wherever it flies.
    constexpr float kDepth = 40.0f;
    GameObject& ground = scene.createObject("Ground");
    ground.tag = shared::names::kGroundTag;
    constexpr Vec2 kSize{400.0f, kDepth};
    ground.addComponent<Shape>(ShapeDef::box(kSize), false, layers::groundMaterial());
    addEnemyEdge(ground, kSize, 1.0f);
    auto& follow = ground.addComponent<player::Backgroundscrolling>();
    follow.player = plane;
    follow.posOffset = {0.0f, kGroundTop - kDepth / 2.0f};
    follow.xLock = true;
    ground.transform().setPosition(follow.posOffset);
    auto& soil = scene.createObject("Soil", &ground)
                     .addComponent<SpriteRenderer>("white", Vec2{400.0f, kDepth});
    soil.color = Color::fromHex(0x4a3726);
    soil.sortingOrder = order::kSoil;

    for (int x = -2; x <= 2; ++x) {
        GameObject& tile = scene.createObject("GroundTile");
        tile.addComponent<SpriteRenderer>("ground", Vec2{kGroundTileWidth, kGroundTileHeight})
            .sortingOrder = order::kGroundTiles;
        auto& t = tile.addComponent<player::backgroundcontroller>();
        // Tiles with a lock keep their own cell and picture; the picture's top
        // edge sits a sixth below its top, at the ground's top.
        t.offsets = {kGroundTileWidth, 1.0f};
        t.pos = {static_cast<float>(x), kGroundTop - kGroundTileHeight / 3.0f};
        t.xLock = true;
        t.player = planeBody;
    }
}

Hud buildSkyHud(Scene& scene) {
    // The stick and the power button keep 800 units across; the rest of the
    // interface fits the screen over them.
    GameObject& sticks = sticksCanvas(scene);
    GameObject& canvasObject = scene.createObject(std::string(shared::names::kCanvas));
    canvasObject.addComponent<Canvas>();
    canvasObject.addComponent<localization::Fontcontroller>();

    // The floating stick covers the whole screen; buttons above it win.
    FloatingJoystick& stick = floatingStick(scene, sticks, "JoystickArea", Placement::fill(), 1);
    GameObject& ring = stick.background->gameObject();
    // The side detector wakes with the stick's background at the first touch.
    GameObject& detector = scene.createObject("Joystickposition", &ring);
    detector.addComponent<player::joystickposition>().joystick = stick.background;

    // What goes away at game over.
    GameObject& gameUI = widget(scene, canvasObject, "GameUI", Placement::fill());
    // A soft pill behind the score keeps it readable over clouds and sky alike.
    image(scene, gameUI, "ScoreBack", Placement::at({0.5f, 1.0f}, {0.0f, -18.0f}, {170.0f, 76.0f}),
          "ui/panel", palette::ink.withAlpha(0.35f));
    auto& score =
        label(scene, gameUI, "Score", Placement::at({0.5f, 1.0f}, {0.0f, -22.0f}, {220.0f, 70.0f}),
              "0", 52.0f, TextAlignment::MiddleCentre, palette::cream);

    // The power button goes with the rest of the interface at game over.
    GameObject& thumbUI = widget(scene, sticks, "ThumbUI", Placement::fill());
    auto& together = sticks.addComponent<ShownWith>();
    together.leader = gameUI;
    together.follower = thumbUI;
    const PowerButton power = powerButton(scene, thumbUI, "PowerButton", kPowerButtonRight);

    auto& pause = button(scene, gameUI, "PauseButton",
                         Placement::at({1.0f, 1.0f}, {-20.0f, -20.0f}, {84.0f, 84.0f}), "ui/knob",
                         palette::cream);
    image(scene, pause.gameObject(), "Icon", Placement::at({0.5f, 0.5f}, {}, {44.0f, 44.0f}),
          "ui/pause", palette::ink);

    auto& x = label(scene, canvasObject, "Xval",
                    Placement::at({0.0f, 1.0f}, {90.0f, -30.0f}, {160.0f, 40.0f}), "X: 0", 22.0f,
                    TextAlignment::MiddleLeft, palette::cream);
    auto& y = label(scene, canvasObject, "Yval",
                    Placement::at({0.0f, 1.0f}, {90.0f, -70.0f}, {160.0f, 40.0f}), "Y: 0", 22.0f,
                    TextAlignment::MiddleLeft, palette::cream);
    x.gameObject().setActive(false);
    y.gameObject().setActive(false);
    // Numbers, not translated, yet drawn in the language's font like the
    // texts around them.
    for (Text* number : {&score, &x, &y}) {
        number->gameObject().addComponent<localization::Fontchanger>().fontcontroller =
            canvasObject;
    }
    auto& readout = canvasObject.addComponent<player::Joystickvalindicators>();
    readout.Xval = x;
    readout.Yval = y;
    readout.joystick = stick;

    return {&stick,
            &power.button->gameObject(),
            &pause.gameObject(),
            &score,
            &detector,
            power.look,
            &canvasObject,
            &gameUI,
            &pause,
            power.button,
            &x.gameObject(),
            &y.gameObject(),
            &screensCanvas(scene)};
}

SkyFlight buildSkyFlight(Scene& scene, std::string_view music) {
    const Hud hud = buildSkyHud(scene);
    player::Playercontroller& pc = buildPlayer(
        scene, {0.0f, 0.0f}, {kMaxAcceleration, kTerminalVelocity, kGravity, kSlowdownFactor});
    GameObject& plane = pc.gameObject();
    Rigidbody& body = *pc.playerrb;
    GameObject& cameraObject = buildSkyCamera(scene, plane, music);
    buildSkyClouds(scene, cameraObject, body);
    buildSkyGround(scene, plane, body);
    pc.healthbar = planeBar(scene, "HealthBar", plane, 1, kHealthBarOffset, palette::coral);
    pc.energybar = planeBar(scene, "EnergyBar", plane, 2, kEnergyBarOffset, palette::sun);
    pc.Maincamera = cameraObject.getComponent<Camera>();
    pc.maincameragameobject = cameraObject;
    pc.joystick = hud.stick;
    pc.powerbutton = hud.power;
    pc.pausebutton = hud.pause;
    pc.scoretext = hud.score;
    pc.Joystickposition = hud.detector;
    pc.gameUI = hud.gameUI;
    pc.explosionPrefab = explosionTemplate();
    hud.powerLook->player = plane;
    hud.pauseButton->onClick.add([&pc] { pc.Pause(); });
    // Pressed with too little energy it still calls the move: each move
    // checks the energy itself.
    hud.powerButton->onClick.add([&pc] { pc.specialmove(); });
    plane.addComponent<player::PowerKey>().player = pc;
    plane.addComponent<player::PauseKey>().player = pc;
    const PlayFeedback feedback = buildPlayFeedback(scene, *pc.Maincamera, {&pc});
    scoring::RunTally& tally =
        buildKillFeedback(plane, *hud.canvas, *feedback.layer, *pc.Maincamera);
    return {hud, &pc, &cameraObject, feedback, &tally};
}

}  // namespace scenes
