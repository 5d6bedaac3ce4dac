#include "scenes/DemoScene.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Description.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shape.h"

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

    void start() override { body = gameObject().getComponent<Rigidbody>(); }

    void update() override {
        const Vec2 stick = engine().input().heldStick(1);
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
        auto& random = Random::global();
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

}  // namespace

void buildDemoScene(Scene& scene) {
    GameObject& ground = scene.createObject("Ground");
    ground.tag = "ground";
    ground.transform().setPosition(Vec2{0.0f, kGroundHeight - 0.5f});
    ground.addComponent<Shape>(ShapeDef::box({40.0f, 1.0f}), false);

    const TemplateRef ring = makeTemplate("Ring", [](GameObject& root) {
        root.tag = "ring";
        root.addComponent<Shape>(ShapeDef::circle(0.6f), true);
    });
    scene.instantiate(ring, {3.0f, 0.0f});

    GameObject& flyer = scene.createObject("Flyer");
    flyer.transform().setPosition(Vec2{0.0f, 0.0f});
    auto& body = flyer.addComponent<Rigidbody>();
    body.setGravityScale(0.0f);
    body.setFixedRotation(true);
    flyer.addComponent<Shape>(ShapeDef::circle(0.4f), false);
    flyer.addComponent<DemoFlyer>().ringTemplate = ring;

    scene.createObject("Sparks").addComponent<SparkFountain>();
}

}  // namespace scenes
