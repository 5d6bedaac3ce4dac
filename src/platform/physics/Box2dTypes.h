// The Box2D types behind the physics handles, for the physics sources and the
// engine layer's own tests only (it includes Box2D).
#pragma once

#include <box2d/box2d.h>

#include "platform/physics/Box2dHandle.h"

namespace platform {

template <>
struct Box2dType<Box2dBodyTag> {
    using type = b2Body;
};
template <>
struct Box2dType<Box2dFixtureTag> {
    using type = b2Fixture;
};
template <>
struct Box2dType<Box2dWheelJointTag> {
    using type = b2WheelJoint;
};

struct Box2dWorld : b2World {
    using b2World::b2World;
};

}  // namespace platform
