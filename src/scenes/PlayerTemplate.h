// The player's plane as the playable scenes build it: body, hit shapes,
// sprite and animation sets, trails, smoke, sound and its Playercontroller
// with the gun, the moves' templates and the "PlayerParent" they fill.
#pragma once

#include "platform/core/Scene.h"
#include "player/Playercontroller.h"

namespace scenes {

struct PlayerFlight {
    float maxaccelleration;
    float terminalvelocity;
    float gravity;
    float slowdownfactor;
};

// The plane at `position`; the caller wires the camera, stick and interface.
player::Playercontroller& buildPlayer(platform::Scene& scene, platform::Vec2 position,
                                      const PlayerFlight& flight);

}  // namespace scenes
