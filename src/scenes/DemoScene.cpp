/*
 * Builds a whole playable scene in code: nothing here runs per frame, it only creates objects,
 * fills in component fields and wires callbacks. The world comes first (ground, ring template,
 * camera with its music, flyer, sparks); the flyer and the camera are then passed on to the
 * interface, which hangs its widgets on one canvas and finishes with the pause panel. That order
 * matters, because the interface looks up the camera's audio source and filter and expects both to
 * exist. The callbacks keep references or pointers to components, so those components must live as
 * long as the widgets that call them.
 */
#include "scenes/DemoScene.h"

#include "art/Music.h"
#include "art/Palette.h"
#include "menus/Pausecontroller.h"
#include "platform/engine/Engine.h"
#include "platform/input/FixedJoystick.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shape.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Trail.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerBlocker.h"
#include "platform/ui/Slider.h"
#include "player/DemoFlyer.h"
#include "player/FilterToggle.h"
#include "player/SparkFountain.h"
#include "scenes/DrawOrder.h"
#include "scenes/UiBuilder.h"
#include "shared/ObjectNames.h"

namespace scenes {

using namespace platform;

namespace {

// Tuning of the demo.
constexpr float kFlyerSpeed = 8.0f;     // units per second at full stick
constexpr float kFlyerSink = 3.0f;      // units per second squared while the stick is released
// Both the ground's position and the lowest height for new rings derive from this, so moving the
// ground moves the ring limit with it.
constexpr float kGroundHeight = -6.0f;  // top of the ground
constexpr float kRingReach = 6.0f;      // rings appear this far around the origin
// New rings keep clear of the ground by this much.
constexpr float kRingClearance = 2.0f;
// Longer than a spark's life: with 2 and 1, a spark is gone a second before the next is due.
constexpr double kSparkInterval = 2.0;  // game seconds between sparks
constexpr double kSparkLife = 1.0;      // game seconds a spark lives
// The music's filter cutoff, muffled and open, in hertz.
constexpr float kMuffledCutoff = 600.0f;
// Above the roughly 20,000 hertz that people can hear, so the open filter leaves the music
// sounding unfiltered.
constexpr float kOpenCutoff = 22000.0f;

// The demo has no player plane to pause it, so the scene's own pause
// controller stops the clock and gives back whatever speed it found.
void buildDemoPause(Scene& scene, GameObject& canvas) {
    namespace palette = art::palette;
    auto& pause = canvas.addComponent<menus::Pausecontroller>();
    auto& open = button(scene, canvas, "PauseButton",
                        Placement::at({0.0f, 1.0f}, {24.0f, -30.0f}, {150.0f, 60.0f}), "ui/panel",
                        palette::cream, "Pause", 26.0f);
    // The panel covers this button while it is open, so the way back has to be a button inside the
    // panel.
    open.onClick.add([&pause] { pause.pausegame(true); });
    // Over everything else, so the demo beneath takes no taps while paused.
    auto& panel =
        image(scene, canvas, "PausePanel", Placement::fill(), "", palette::ink.withAlpha(0.55f));
    panel.gameObject().addComponent<PointerBlocker>();
    label(scene, panel.gameObject(), "Title",
          Placement::at({0.5f, 0.5f}, {0.0f, 60.0f}, {500.0f, 80.0f}), "Paused", 56.0f,
          TextAlignment::MiddleCentre, palette::cream);
    button(scene, panel.gameObject(), "Resume",
           Placement::at({0.5f, 0.5f}, {0.0f, -30.0f}, {300.0f, 62.0f}), "ui/panel", palette::sun,
           "Resume", 30.0f)
        .onClick.add([&pause] { pause.pausegame(false); });
    // The demo starts unpaused, so the finished panel is hidden; showing it again is left to the
    // controller, which receives it next.
    panel.gameObject().setActive(false);
    pause.pausemenu = panel.gameObject();
}

// The titles, as wide as their text needs, clear of the pause button at the
// top-left corner.
constexpr Vec2 kTitleSize{400.0f, 60.0f};

// Needs a camera object that already carries an AudioSource and an AudioLowPassFilter; the music
// pointer is used without a null check.
void buildDemoInterface(Scene& scene, player::DemoFlyer& flyer, GameObject& cameraObject) {
    namespace palette = art::palette;
    GameObject& canvas = scene.createObject(std::string(shared::names::kCanvas));
    canvas.addComponent<Canvas>();
    label(scene, canvas, "Title", Placement::at({0.5f, 1.0f}, {0.0f, -40.0f}, kTitleSize),
          "Skylull engine demo", 40.0f, TextAlignment::MiddleCentre, palette::cream);
    auto& chinese = label(scene, canvas, "TitleZh",
                          Placement::at({0.5f, 1.0f}, {0.0f, -90.0f}, {kTitleSize.x, 50.0f}),
                          "天空遊戲引擎示範", 32.0f, TextAlignment::MiddleCentre, palette::sun);
    chinese.language = "zh";

    // A square of 200 units, set 40 in from the bottom-left corner. The ring fills it and the
    // 84-unit knob starts at its centre, which leaves (200 - 84) / 2 = 58 units between knob and
    // rim on each side.
    GameObject& area = widget(
        scene, canvas, "StickArea",
        Placement{{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {40.0f, 40.0f}, {200.0f, 200.0f}});
    auto& stick = area.addComponent<FixedJoystick>();
    auto& ring = image(scene, area, "Background", Placement::fill(), "ui/joystick ring");
    auto& knob = image(scene, ring.gameObject(), "Handle",
                       Placement::at({0.5f, 0.5f}, {}, {84.0f, 84.0f}), "ui/joystick knob");
    stick.background = ring.gameObject().getComponent<RectTransform>();
    stick.handle = knob.gameObject().getComponent<RectTransform>();
    flyer.joystick = stick;

    // The toggle sits on the canvas but works on the camera's filter. Its open cutoff is the same
    // constant the filter starts with, so the first press has a matching state to leave.
    auto& toggle = canvas.addComponent<player::FilterToggle>();
    toggle.filter = cameraObject.getComponent<AudioLowPassFilter>();
    toggle.muffledcutoff = kMuffledCutoff;
    toggle.opencutoff = kOpenCutoff;
    // The right-hand column is stacked by hand from the bottom edge: this button takes 30 to 100,
    // the volume bar 130 to 154, the name field 180 to 236 and the greeting 250 to 290. A taller
    // widget means moving those above it.
    auto& filterButton = button(scene, canvas, "FilterButton",
                                Placement::at({1.0f, 0.0f}, {-30.0f, 30.0f}, {260.0f, 70.0f}),
                                "ui/panel", palette::coral, "Filter", 26.0f);
    filterButton.onClick.add([&toggle] { toggle.toggle(); });
    toggle.caption = caption(filterButton);

    auto& volumeTrack = image(scene, canvas, "MusicVolume",
                              Placement::at({1.0f, 0.0f}, {-30.0f, 130.0f}, {260.0f, 24.0f}),
                              "ui/bar", palette::ink.withAlpha(0.5f));
    auto& volumeFill =
        image(scene, volumeTrack.gameObject(), "Fill", Placement::fill(), "ui/bar", palette::sun);
    auto& volume = volumeTrack.gameObject().addComponent<Slider>();
    volume.fillRect = volumeFill.gameObject().getComponent<RectTransform>();
    // Set before the listener is attached, so the starting volume has to be copied to the music by
    // hand below; later changes arrive through the callback.
    volume.setValue(0.6f);
    auto* music = cameraObject.getComponent<AudioSource>();
    music->volume = volume.value();
    volume.onValueChanged.add([music](float v) { music->volume = v; });

    // The field's own picture is added first, so its text draws over it.
    auto& nameBack = image(scene, canvas, "NameField",
                           Placement::at({1.0f, 0.0f}, {-30.0f, 180.0f}, {260.0f, 56.0f}),
                           "ui/panel", palette::cream);
    auto& name = nameBack.gameObject().addComponent<InputField>();
    name.placeholder = "Type a name...";
    auto& hello = label(scene, canvas, "Hello",
                        Placement::at({1.0f, 0.0f}, {-30.0f, 250.0f}, {360.0f, 40.0f}), "", 26.0f,
                        TextAlignment::MiddleRight, palette::cream);
    name.onEndEdit.add([&hello](const std::string& text) { hello.text = "Hello, " + text + "!"; });

    // Comes last so that the panel is created after every other widget and lies over them.
    buildDemoPause(scene, canvas);
}

}  // namespace

void buildDemoScene(Scene& scene) {
    GameObject& ground = scene.createObject("Ground");
    ground.tag = shared::names::kGroundTag;
    // The box is one unit tall and centred on its object, so its centre goes half a unit down:
    // -6.5 puts the top face at -6.
    ground.transform().setPosition(Vec2{0.0f, kGroundHeight - 0.5f});
    ground.addComponent<Shape>(ShapeDef::box({40.0f, 1.0f}), false);

    // One recipe serves both the first ring and those the flyer adds later. The shape is a sensor,
    // so the flyer passes through a ring instead of bouncing off it.
    const TemplateRef ring = makeTemplate("Ring", [](GameObject& root) {
        root.tag = shared::names::kRingTag;
        root.addComponent<Shape>(ShapeDef::circle(0.6f), true);
        root.addComponent<SpriteRenderer>("ability/pulse sphere", Vec2{1.2f, 1.2f}).color =
            art::palette::sun;
    });
    // The first ring lies level with the flyer's start at the origin: 3 less the radii 0.6 and 0.4
    // leaves a gap of 2 units to cross.
    scene.instantiate(ring, {3.0f, 0.0f});

    GameObject& cameraObject = scene.createObject("Main Camera");
    cameraObject.transform().setPosition(Vec3{0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.addComponent<Camera>();
    // Shows 16 units of height, from -8 to 8, so the ground's top at -6 stays in view.
    camera.halfHeight = 8.0f;
    camera.backgroundColor = art::palette::sky;
    auto& music = cameraObject.addComponent<AudioSource>();
    music.clip = art::music("menu");
    music.loop = true;
    music.playOnAwake = true;
    cameraObject.addComponent<AudioLowPassFilter>().cutoffFrequency = kOpenCutoff;
    // A child of the camera, so it follows the view. Its 20 units of height exceed the 16 shown,
    // and its width of 60 covers even very wide screens.
    GameObject& sky = scene.createObject("Sky", &cameraObject);
    sky.addComponent<SpriteRenderer>("sky/gradient", Vec2{60.0f, 20.0f}).sortingOrder = order::kSky;
    ground.addComponent<SpriteRenderer>("ground", Vec2{40.0f, 3.0f}).sortingOrder =
        order::kDemoGround;

    GameObject& flyer = scene.createObject("Flyer");
    flyer.transform().setPosition(Vec2{0.0f, 0.0f});
    auto& body = flyer.addComponent<Rigidbody>();
    // The flyer's own sink value pulls it down, so the engine's gravity is switched off to keep
    // the two from adding up. Rotation is fixed so that hitting the ground cannot spin it.
    body.setGravityScale(0.0f);
    body.setFixedRotation(true);
    // Solid, so the ground stops it, and 0.8 across, smaller than the 1.9 by 0.93 picture: wing
    // tips may overlap things without touching them.
    flyer.addComponent<Shape>(ShapeDef::circle(0.4f), false);
    flyer.addComponent<SpriteRenderer>("plane/boost", Vec2{1.9f, 0.93f}).sortingOrder =
        order::kPlane;
    auto& trail = scene.createObject("Trail", &flyer).addComponent<Trail>();
    trail.startWidth = 0.25f;
    trail.time = 0.5f;
    auto& pilot = flyer.addComponent<player::DemoFlyer>();
    pilot.speed = kFlyerSpeed;
    pilot.sink = kFlyerSink;
    pilot.ringTemplate = ring;
    pilot.ringReach = kRingReach;
    // Works out at -6 + 2 = -4, which raises the lower limit above the -6 that the reach alone
    // would allow.
    pilot.ringFloor = kGroundHeight + kRingClearance;

    auto& sparks = scene.createObject("Sparks").addComponent<player::SparkFountain>();
    sparks.interval = kSparkInterval;
    sparks.sparklife = kSparkLife;
    buildDemoInterface(scene, pilot, cameraObject);
}

}  // namespace scenes
