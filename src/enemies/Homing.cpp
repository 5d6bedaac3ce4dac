#include "enemies/Homing.h"

#include <algorithm>
#include <cmath>

namespace enemies {

using platform::Vec2;

namespace {

// Any terminal speed smaller than this flies as this, which all but pins the
// chaser where it is.
constexpr float kSmallestTerminalVelocity = 0.01f;

}  // namespace

HomingPull homingPull(Vec2 here, Vec2 target, Vec2 currentVelocity, float maxaccelleration,
                      float terminalvelocity, float gravity) {
    HomingPull pull;
    pull.distancetotarget = Vec2{here.x - target.x, here.y - target.y}.length();
    // The threshold is the acceleration itself: inside that radius the pull is
    // the raw offset scaled by it, outside it has exactly that length.
    const float tx = target.x - here.x;
    const float ty = target.y - here.y;
    if (pull.distancetotarget < maxaccelleration) {
        pull.acceleration = {tx * maxaccelleration, ty * maxaccelleration - gravity};
    } else if (pull.distancetotarget > 0.0f) {
        pull.acceleration = {tx * maxaccelleration / pull.distancetotarget,
                             ty * maxaccelleration / pull.distancetotarget - gravity};
    } else {
        // On the target with no pull to scale (maxaccelleration 0 or less): the
        // offset is zero, so only gravity is left, as the near branch would give.
        pull.acceleration = {0.0f, -gravity};
    }
    pull.velocity = currentVelocity.length();
    const float terminal = std::abs(terminalvelocity) < kSmallestTerminalVelocity
                               ? kSmallestTerminalVelocity
                               : terminalvelocity;
    pull.resistance = pull.acceleration * (pull.velocity / terminal);
    pull.airresistance = pull.resistance.length();
    pull.missileacceleration = pull.acceleration.length();
    return pull;
}

Vec2 homingStep(Vec2 currentVelocity, const HomingPull& pull, float dt) {
    // The drag has length airresistance and points against the motion; a
    // chaser at rest has none (no direction to point in, and v / |v| would be
    // 0 / 0).
    Vec2 drag;
    if (pull.velocity > 0.0f) {
        drag = currentVelocity * (std::min(pull.airresistance * dt, pull.velocity) / pull.velocity);
    }
    return currentVelocity + pull.acceleration * dt - drag;
}

}  // namespace enemies
