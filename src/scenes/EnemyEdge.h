// The thin sensor along the face of the ground or of "space" that enemy
// planes reach first (see CollisionLayers.h for why it exists).
#pragma once

#include "platform/core/Math.h"

namespace platform {
class GameObject;
}

namespace scenes {

// `size` is the boundary's solid box, centred on its object; `face` is +1 for
// its top face (the ground) and -1 for its underside ("space").
void addEnemyEdge(platform::GameObject& boundary, platform::Vec2 size, float face);

}  // namespace scenes
