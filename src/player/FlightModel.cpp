#include "player/FlightModel.h"

#include <algorithm>
#include <cmath>

namespace player {

using platform::Vec2;

namespace {

// The single-precision pi the heading is computed with.
constexpr float kPi = 3.1415927f;
// A body at rest has this speed for the drag's division, and no drag.
constexpr float kRestingSpeed = 0.01f;
// A terminal velocity of 0 (an unset creative key) would divide by zero: the
// drag then uses this, which holds the plane almost still instead of
// sending its velocity to infinity.
constexpr float kSmallestTerminalVelocity = 0.01f;

}  // namespace

float FlightModel::Vector2tofloat(Vec2 vector2) {
    return std::sqrt(vector2.x * vector2.x + vector2.y * vector2.y);
}

void FlightModel::steer(Vec2 stick, platform::Transform& plane) {
    joystickpos = stick;
    plane.setRotation(playerdir);
    // Heading from the stick; x = 0 makes the quotient infinite, which atan
    // turns into straight up or down.
    const float a = std::atan(stick.y / stick.x) * 180.0f / kPi;
    playerdir = stick.x < 0.0f ? a - 180.0f : a;
    if (playerdir <= 0.0f) playerdir += 360.0f;
}

void FlightModel::fly(platform::Rigidbody* body, float dt) {
    acceleration = {joystickpos.x * maxaccelleration, joystickpos.y * maxaccelleration - gravity};
    const Vec2 v = body ? body->velocity() : Vec2{};
    const float s = Vector2tofloat(v);
    velocity = s;
    resistance = acceleration * (s / std::max(terminalvelocity, kSmallestTerminalVelocity));
    airresistance = Vector2tofloat(resistance);
    if (velocity == 0.0f) velocity = kRestingSpeed;
    // The drag of one frame never takes more than the plane's speed: with a
    // tiny terminal velocity it would otherwise flip the velocity each frame,
    // growing until it is infinite. With sane values it never comes close.
    const float drag = std::min(airresistance * dt, s);
    if (body) body->setVelocity(v + acceleration * dt - v * (drag / velocity));
}

void FlightModel::chooseHitShape(platform::Shape* front, platform::Shape* side) const {
    const float d = playerdir;
    auto pick = [front, side](bool frontOn) {
        if (front) front->setEnabled(frontOn);
        if (side) side->setEnabled(!frontOn);
    };
    if (d >= 45.0f && d < 135.0f) {
        pick(true);
    } else if (d >= 135.0f && d < 215.0f) {
        pick(false);
    } else if (d >= 215.0f && d < 270.0f) {
        pick(true);
    } else if (d < 45.0f || (d >= 270.0f && d < 315.0f)) {
        pick(false);
    }
}

}  // namespace player
