// The homing law shared by everything that chases a player (the missiles, the
// enemy planes): a pull toward the target whose size is `maxaccelleration`
// (and which fades to the raw offset inside that distance), a constant
// downward `gravity`, and a drag that grows with speed so the chaser settles
// at `terminalvelocity`.
#pragma once

#include "platform/core/Math.h"

namespace enemies {

// One frame's measurement of the law, kept by the chasers in their own fields.
struct HomingPull {
    float distancetotarget = 0.0f;
    platform::Vec2 acceleration;
    float velocity = 0.0f;
    platform::Vec2 resistance;
    float airresistance = 0.0f;
    float missileacceleration = 0.0f;
};

// The pull on a chaser at `here` moving at `currentVelocity` toward `target`.
// A terminal velocity near 0 (an unset creative key) is treated as a tiny one
// instead of dividing by zero.
HomingPull homingPull(platform::Vec2 here, platform::Vec2 target, platform::Vec2 currentVelocity,
                      float maxaccelleration, float terminalvelocity, float gravity);

// The velocity after `dt` seconds under `pull`. The drag never takes away more
// speed than there is, so even an extreme drag cannot make the chaser flip
// backwards and run away to infinity.
platform::Vec2 homingStep(platform::Vec2 currentVelocity, const HomingPull& pull, float dt);

}  // namespace enemies
