// Outlines of every shape in a physics world, drawn over the frame: sensors
// in yellow, solid shapes in white, disabled bodies dimmed. A developer's view.
#pragma once

#include "platform/core/Math.h"

class b2World;
struct SDL_Renderer;

namespace platform {

struct DebugCamera {
    Vec2 centre;
    float halfHeight = 8.0f;  // world units from the centre to the top edge
};

void drawPhysicsOutlines(SDL_Renderer* renderer, const b2World& world, const DebugCamera& camera,
                         int widthPx, int heightPx);

}  // namespace platform
