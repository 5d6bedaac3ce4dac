#include "scenes/DemoScene.h"

#include <cmath>

#include "art/Music.h"
#include "art/Palette.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Description.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/input/FixedJoystick.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shape.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Trail.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "scenes/UiBuilder.h"

namespace scenes {

using namespace platform;

namespace {

// Tuning of the demo.
constexpr float kFlyerSpeed = 8.0f;     // units per second at full stick
constexpr float kFlyerSink = 3.0f;      // units per second squared while the stick is released
constexpr float kGroundHeight = -6.0f;  // top of the ground
constexpr float kRingReach = 6.0f;      // rings appear this far around the origin
constexpr double kSparkInterval = 2.0;  // game seconds between sparks
constexpr double kSparkLife = 1.0;      // game seconds a spark lives

class DemoFlyer : public Behaviour {
  public:
    SKYLULL_COMPONENT(DemoFlyer)

    float speed = kFlyerSpeed;
    float sink = kFlyerSink;
    int groundhits = 0;
    int ringscollected = 0;
    TemplateRef ringTemplate;

    Ref<Joystick> joystick;

    void start() override { body = gameObject().getComponent<Rigidbody>(); }

    void update() override {
        const Vec2 stick = joystick ? Vec2{joystick->horizontal(), joystick->vertical()} : Vec2{};
        if (stick.x != 0.0f || stick.y != 0.0f) {
            gameObject().transform().setRotation(toDegrees(std::atan2(stick.y, stick.x)));
        }
        if (stick.x != 0.0f || stick.y != 0.0f) {
            body->setVelocity(stick * speed);
        } else {
            body->setVelocity(body->velocity() + Vec2(0.0f, -sink * time().deltaTime));
        }
    }

    void onCollisionEnter(const Contact& contact) override {
        if (contact.other.tag == "ground") {
            ++groundhits;
            body->setVelocity({body->velocity().x, speed * 0.5f});
        }
    }

    void onTriggerEnter(const Contact& contact) override {
        if (contact.other.tag != "ring") return;
        ++ringscollected;
        // Replacing the ring from inside the contact handler is safe: the old
        // one goes at the end of the frame, the new one joins the next step.
        scene().destroy(contact.other);
        auto& random = this->random();
        scene().instantiate(ringTemplate, {random.range(-kRingReach, kRingReach),
                                           random.range(kGroundHeight + 2.0f, kRingReach)});
    }

    void describe(Description& out) const override {
        out.field("speed", speed);
        out.field("groundhits", groundhits);
        out.field("ringscollected", ringscollected);
    }

  private:
    Rigidbody* body = nullptr;
};

class SparkFountain : public Behaviour {
  public:
    SKYLULL_COMPONENT(SparkFountain)

    int sparks = 0;

    void start() override { startSequence(fountain()); }

    Sequence fountain() {
        for (;;) {
            co_await waitSeconds(kSparkInterval);
            GameObject& spark = scene().createObject("Spark", &gameObject());
            scene().destroy(spark, kSparkLife);
            ++sparks;
        }
    }

    void describe(Description& out) const override { out.field("sparks", sparks); }
};

// Muffles and opens the music as slow motion will: the F key or the button.
class FilterToggle : public Behaviour {
  public:
    SKYLULL_COMPONENT(FilterToggle)

    Ref<AudioLowPassFilter> filter;
    Ref<Text> caption;
    bool muffled = false;

    void update() override {
        if (engine().input().keyPressed("F")) toggle();
        if (filter) filter->cutoffFrequency = muffled ? kMuffledCutoff : kOpenCutoff;
        if (caption) caption->text = muffled ? "Filter: on (F)" : "Filter: off (F)";
    }
    void toggle() { muffled = !muffled; }
    void describe(Description& out) const override { out.field("muffled", muffled); }

  private:
    static constexpr float kMuffledCutoff = 600.0f;
    static constexpr float kOpenCutoff = 22000.0f;
};

void buildDemoInterface(Scene& scene, DemoFlyer& flyer, GameObject& cameraObject) {
    namespace palette = art::palette;
    GameObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<Canvas>();
    label(scene, canvas, "Title", Placement::at({0.5f, 1.0f}, {0.0f, -40.0f}, {700.0f, 60.0f}),
          "Skylull engine demo", 40.0f, TextAlignment::MiddleCentre, palette::cream);
    auto& chinese = label(scene, canvas, "TitleZh",
                          Placement::at({0.5f, 1.0f}, {0.0f, -90.0f}, {700.0f, 50.0f}),
                          "天空遊戲引擎示範", 32.0f, TextAlignment::MiddleCentre, palette::sun);
    chinese.language = "zh";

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

    auto& toggle = canvas.addComponent<FilterToggle>();
    toggle.filter = cameraObject.getComponent<AudioLowPassFilter>();
    auto& filterButton = button(scene, canvas, "FilterButton",
                                Placement::at({1.0f, 0.0f}, {-30.0f, 30.0f}, {260.0f, 70.0f}),
                                "ui/panel", palette::coral, "Filter", 26.0f);
    filterButton.onClick.add([&toggle] { toggle.toggle(); });
    toggle.caption = filterButton.gameObject().child("Text")->getComponent<Text>();

    auto& volumeTrack = image(scene, canvas, "MusicVolume",
                              Placement::at({1.0f, 0.0f}, {-30.0f, 130.0f}, {260.0f, 24.0f}),
                              "ui/bar", palette::ink.withAlpha(0.5f));
    auto& volumeFill =
        image(scene, volumeTrack.gameObject(), "Fill", Placement::fill(), "ui/bar", palette::sun);
    auto& volume = volumeTrack.gameObject().addComponent<Slider>();
    volume.fillRect = volumeFill.gameObject().getComponent<RectTransform>();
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
}

}  // namespace

void buildDemoScene(Scene& scene) {
    GameObject& ground = scene.createObject("Ground");
    ground.tag = "ground";
    ground.transform().setPosition(Vec2{0.0f, kGroundHeight - 0.5f});
    ground.addComponent<Shape>(ShapeDef::box({40.0f, 1.0f}), false);

    const TemplateRef ring = makeTemplate("Ring", [](GameObject& root) {
        root.tag = "ring";
        root.addComponent<Shape>(ShapeDef::circle(0.6f), true);
        root.addComponent<SpriteRenderer>("ability/pulse sphere", Vec2{1.2f, 1.2f}).color =
            art::palette::sun;
    });
    scene.instantiate(ring, {3.0f, 0.0f});

    GameObject& cameraObject = scene.createObject("Main Camera");
    cameraObject.transform().setPosition(Vec3{0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.addComponent<Camera>();
    camera.halfHeight = 8.0f;
    camera.backgroundColor = art::palette::sky;
    auto& music = cameraObject.addComponent<AudioSource>();
    music.clip = art::music("menu");
    music.loop = true;
    music.playOnAwake = true;
    cameraObject.addComponent<AudioLowPassFilter>().cutoffFrequency = 22000.0f;
    GameObject& sky = scene.createObject("Sky", &cameraObject);
    sky.addComponent<SpriteRenderer>("sky/gradient", Vec2{60.0f, 20.0f}).sortingOrder = -100;
    ground.addComponent<SpriteRenderer>("ground", Vec2{40.0f, 3.0f}).sortingOrder = -10;

    GameObject& flyer = scene.createObject("Flyer");
    flyer.transform().setPosition(Vec2{0.0f, 0.0f});
    auto& body = flyer.addComponent<Rigidbody>();
    body.setGravityScale(0.0f);
    body.setFixedRotation(true);
    flyer.addComponent<Shape>(ShapeDef::circle(0.4f), false);
    flyer.addComponent<SpriteRenderer>("plane/boost", Vec2{1.9f, 0.93f}).sortingOrder = 10;
    auto& trail = scene.createObject("Trail", &flyer).addComponent<Trail>();
    trail.startWidth = 0.25f;
    trail.time = 0.5f;
    auto& pilot = flyer.addComponent<DemoFlyer>();
    pilot.ringTemplate = ring;

    scene.createObject("Sparks").addComponent<SparkFountain>();
    buildDemoInterface(scene, pilot, cameraObject);
}

}  // namespace scenes
