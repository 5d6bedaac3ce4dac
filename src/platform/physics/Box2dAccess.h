// The Box2D world behind a PhysicsWorld, for the engine layer's own tests and
// benchmarks only: game code never sees Box2D, and the layer check stops any
// file outside the engine layer from including this header.
#pragma once

#include "platform/physics/Box2dTypes.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

struct Box2dAccess {
    static b2World& world(PhysicsWorld& physics) { return physics.world(); }
};

}  // namespace platform
