#include "player/DemoFlyer.h"

#include <cmath>

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "shared/ObjectNames.h"

namespace player {

using namespace platform;

namespace {
// A hop off the ground at half the flying speed.
constexpr float kHopShare = 0.5f;
}  // namespace

void DemoFlyer::start() {
    body = gameObject().getComponent<Rigidbody>();
}

void DemoFlyer::update() {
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

void DemoFlyer::onCollisionEnter(const Contact& contact) {
    if (contact.other.tag == shared::names::kGroundTag) {
        ++groundhits;
        body->setVelocity({body->velocity().x, speed * kHopShare});
    }
}

void DemoFlyer::onTriggerEnter(const Contact& contact) {
    if (contact.other.tag != shared::names::kRingTag) return;
    ++ringscollected;
    // Replacing the ring from inside the contact handler is safe: the old
    // one goes at the end of the frame, the new one joins the next step.
    scene().destroy(contact.other);
    auto& random = this->random();
    scene().instantiate(ringTemplate,
                        {random.range(-ringReach, ringReach), random.range(ringFloor, ringReach)});
}

void DemoFlyer::describe(Description& out) const {
    out.field("speed", speed);
    out.field("groundhits", groundhits);
    out.field("ringscollected", ringscollected);
}

}  // namespace player
