// The flight of the player's plane: the stick gives a heading and a thrust,
// a drag that grows with speed caps the plane near its terminal velocity,
// gravity pulls it down, and the heading picks which of its two hit shapes is
// on. Plain state and arithmetic that the player's behaviour drives once a
// frame; the field names are the ones the game rules and the dumps use.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shape.h"

namespace player {

class FlightModel {
  public:
    // Tuning: the scene's values, or the creative sliders' keys.
    float maxaccelleration = 0.0f;
    float terminalvelocity = 0.0f;
    float gravity = 0.0f;

    // Flight state, refreshed every frame.
    platform::Vec2 joystickpos;
    platform::Vec2 acceleration;
    float velocity = 0.0f;
    platform::Vec2 resistance;
    float airresistance = 0.0f;
    // Heading in degrees, in (0, 360].
    float playerdir = 0.0f;

    static float Vector2tofloat(platform::Vec2 vector2);

    // A frame with the stick off centre: `plane` turns to the heading of the
    // frame before (the turn lags one frame behind the stick), then the
    // stick's heading becomes the new one. Letting go keeps the last stick.
    void steer(platform::Vec2 stick, platform::Transform& plane);
    // One frame of thrust, gravity and drag on `body`; the flight state is
    // measured even without a body (as one at rest).
    void fly(platform::Rigidbody* body, float dt);
    // Nose up or down: the front shape is on, else the side shape; between
    // 315 and 360 degrees the last choice stands. Either shape may be missing.
    void chooseHitShape(platform::Shape* front, platform::Shape* side) const;
};

}  // namespace player
