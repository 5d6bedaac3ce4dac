#include "scenes/LocalMultiplayerScene.h"

#include <string>

#include "art/Palette.h"
#include "localization/Fontcontroller.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusScope.h"
#include "player/DuelResult.h"
#include "player/PauseKey.h"
#include "player/PowerKey.h"
#include "player/TimeController.h"
#include "scenes/ArcadeTuning.h"
#include "scenes/DrawOrder.h"
#include "scenes/GameScreens.h"
#include "scenes/PlayFeedback.h"
#include "scenes/PlayerHud.h"
#include "scenes/PlayerTemplate.h"
#include "scenes/SceneBasics.h"
#include "scenes/UiBuilder.h"
#include "shared/ObjectNames.h"

namespace scenes {

using namespace platform;
using namespace scenes::arcade;
namespace palette = art::palette;

namespace {

// The screen is the arena: the camera sits still on the origin, where the
// wrap bounds are centred.
constexpr float kArenaHalfHeight = 8.0f;
// Flight as in "Arcade", so a player's hands already know the plane.
constexpr PlayerFlight kFlight{kMaxAcceleration, kTerminalVelocity, kGravity, kSlowdownFactor};
// Four seconds of steering fill the quota; a full quota is one second of game
// time in slow motion (ten of real time at a tenth of the speed).
constexpr float kQuotaFillTime = 4.0f;
// Each player starts on their own side, a third of the screen apart, nose on
// the other.
constexpr Vec2 kStart1{-7.0f, 0.0f};
constexpr Vec2 kStart2{7.0f, 0.0f};
// Player 2 flies a cool-tinted copy of the same plane, and shoots blue.
constexpr Color kPlayer1Colour = palette::sun;
constexpr Color kPlayer2Colour = palette::glass;
constexpr Color kPlayer2Tint = Color::fromHex(0x8fb8ff);
// Power buttons in the outer bottom corners, sticks resting above and inside
// them, so neither thumb covers the other control.
constexpr Vec3 kPowerButton1{70.0f, 70.0f, 0.0f};
constexpr Vec3 kPowerButton2{730.0f, 70.0f, 0.0f};
// Smaller and fainter than in "Arcade": both sticks stay on screen all game,
// resting low so they never sit over the middle of the arena.
constexpr Vec2 kStickRest{260.0f, 110.0f};
constexpr float kRingSize = 170.0f;
constexpr float kKnobSize = 72.0f;
constexpr float kStickAlpha = 0.6f;
constexpr Vec2 kQuotaSize{220.0f, 16.0f};
constexpr Placement kPlayer1Half{{0.0f, 0.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {}, {}};

Camera& buildArena(Scene& scene) {
    Camera& camera = skyCamera(scene, {0.0f, 0.0f}, kArenaHalfHeight);
    const Vec2 clouds[] = {
        {-10.0f, 5.0f}, {3.0f, 6.2f}, {11.0f, 1.5f}, {-4.0f, -5.5f}, {8.0f, -6.0f}};
    for (int i = 0; i < 5; ++i) {
        GameObject& cloud = scene.createObject("Cloud");
        cloud.transform().setPosition(clouds[i]);
        auto& sprite = cloud.addComponent<SpriteRenderer>("sky/cloud" + std::to_string(i % 3),
                                                          Vec2{6.0f, 3.0f});
        sprite.color = {1.0f, 1.0f, 1.0f, 0.8f};
        sprite.sortingOrder = order::kClouds;
    }
    addMusic(camera.gameObject(), "arcade", kMusicVolume);
    return camera;
}

struct Side {
    FloatingJoystick* stick;
    PowerButton power;
    UiImage* quota;
};

// One player's half of the interface: on the thumbs' canvas a stick over
// their half of the screen and their power button in their bottom corner, on
// the interface's their name and quota gauge in their top corner.
Side buildSide(Scene& scene, GameObject& thumbs, GameObject& gameUI, int player, Color colour) {
    const bool left = player == 1;
    const std::string name = "Player " + std::to_string(player);
    const Placement half{
        {left ? 0.0f : 0.5f, 0.0f}, {left ? 0.5f : 1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}};
    const StickLook look{{left ? kStickRest.x : 400.0f - kStickRest.x, kStickRest.y},
                         kRingSize,
                         kKnobSize,
                         kStickAlpha,
                         FloatingJoystick::BackgroundAtRest::Shown};
    FloatingJoystick& stick = floatingStick(scene, thumbs, name + " Stick", half, player, look);
    const PowerButton power =
        powerButton(scene, thumbs, name + " PowerButton", left ? kPowerButton1 : kPowerButton2);
    const Vec2 corner{left ? 0.0f : 1.0f, 1.0f};
    const float inward = left ? 24.0f : -24.0f;
    translatedLabel(scene, gameUI, name + " Name",
                    Placement::at(corner, {inward, -16.0f}, {220.0f, 40.0f}), name, 26.0f, colour);
    auto& back =
        image(scene, gameUI, name + " Quota", Placement::at(corner, {inward, -62.0f}, kQuotaSize),
              "ui/bar", palette::ink.withAlpha(0.55f));
    auto& fill = image(scene, back.gameObject(), "Fill", Placement::fill(), "ui/bar", colour);
    fill.fillAmount = 0.0f;
    fill.fillOrigin = left ? FillOrigin::Start : FillOrigin::End;
    return {&stick, power, &fill};
}

player::Playercontroller& buildPilot(Scene& scene, const Side& side, Vec2 at, float heading,
                                     Camera& camera, Color bullets) {
    player::Playercontroller& pc = buildPlayer(scene, at, kFlight);
    pc.gameObject().transform().setRotation(heading);
    pc.playerdir = heading;
    pc.Maincamera = camera;
    pc.joystick = *side.stick;
    pc.powerbutton = side.power.button->gameObject();
    pc.SlomoCoolDown = kQuotaFillTime;
    pc.SlomoQuotaIndicator = *side.quota;
    pc.bulletColor = bullets;
    side.power.look->player = pc.gameObject();
    player::Playercontroller* pilot = &pc;
    side.power.button->onClick.add([pilot] { pilot->specialmove(); });
    pc.healthbar =
        planeBar(scene, "HealthBar", pc.gameObject(), 1, kHealthBarOffset, palette::coral);
    pc.energybar = planeBar(scene, "EnergyBar", pc.gameObject(), 2, kEnergyBarOffset, palette::sun);
    return pc;
}

}  // namespace

void buildLocalMultiplayerScene(Scene& scene) {
    Camera& camera = buildArena(scene);

    // Each stick keeps its half and each power button its corner on the
    // thumbs' canvas; the names, gauges and the pause button fit the screen
    // over it.
    GameObject& thumbs = sticksCanvas(scene);
    GameObject& canvas = scene.createObject(std::string(shared::names::kCanvas));
    canvas.addComponent<Canvas>();
    canvas.addComponent<localization::Fontcontroller>();
    GameObject& screens = screensCanvas(scene);
    // The interface is built before the planes, so the sticks have taken the
    // frame's input by the time the planes read them.
    const Side left = buildSide(scene, thumbs, canvas, 1, kPlayer1Colour);
    const Side right = buildSide(scene, thumbs, canvas, 2, kPlayer2Colour);
    GameObject& gameUI = widget(scene, canvas, "GameUI", Placement::fill());
    auto& pause = button(scene, gameUI, "PauseButton",
                         Placement::at({0.5f, 1.0f}, {0.0f, -16.0f}, {72.0f, 72.0f}), "ui/knob",
                         palette::cream);
    image(scene, pause.gameObject(), "Icon", Placement::at({0.5f, 0.5f}, {}, {38.0f, 38.0f}),
          "ui/pause", palette::ink);

    player::Playercontroller& one = buildPilot(scene, left, kStart1, 0.0f, camera, kPlayer1Colour);
    player::Playercontroller& two =
        buildPilot(scene, right, kStart2, 180.0f, camera, kPlayer2Colour);
    two.NormalColor = kPlayer2Tint;
    two.gameObject().getComponent<SpriteRenderer>()->color = kPlayer2Tint;
    auto& firstKey = one.gameObject().addComponent<player::PowerKey>();
    firstKey.player = one;
    auto& secondKey = two.gameObject().addComponent<player::PowerKey>();
    secondKey.player = two;
    secondKey.key = "Return";
    secondKey.padKey = "Pad 2 A";
    one.gameObject().addComponent<player::PauseKey>().player = one;

    // Only player 1 pauses, and the game runs on for player 2: the menu
    // covers player 1's half, leaving player 2's stick and button free.
    GameObject& pauseMenu = buildPauseMenu(scene, screens, one, kPlayer1Half);
    // The menu's buttons are pressed with player 1's own move keys, so Return
    // stays player 2's move while player 1 is in the menu.
    for (const char* page : {"PauseMain", "PauseSettings"}) {
        pauseMenu.findInChildren(page)->getComponent<FocusScope>()->pressKeys = {firstKey.key,
                                                                                 firstKey.padKey};
    }
    const DuelOver over = buildDuelOver(scene, screens, one);
    for (player::Playercontroller* pc : {&one, &two}) {
        pc->pausemenu = pauseMenu;
        pc->gameoverobjects = over.gameoverobjects;
        pc->gameUI = gameUI;
    }
    player::Playercontroller* first = &one;
    pause.onClick.add([first] { first->Pause(); });

    auto& result = canvas.addComponent<player::DuelResult>();
    result.player1 = one;
    result.player2 = two;
    result.player1Colour = kPlayer1Colour;
    result.player2Colour = kPlayer2Colour;
    result.drawColour = palette::cream;
    result.winner = *over.winner;

    // The shared slow motion and both planes' hits show over the whole arena.
    buildPlayFeedback(scene, camera, {&one, &two});

    auto& clock = scene.createObject("TimeController").addComponent<player::TimeController>();
    clock.player1 = one.gameObject();
    clock.player2 = two.gameObject();
}

}  // namespace scenes
