#include "player/Backgroundscrolling.h"

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"

namespace player {

// After every update, so the layer sits where the plane ended the frame.
void Backgroundscrolling::lateUpdate() {
    if (!player) return;
    playerPos = player->transform().position().xy();
    auto& t = gameObject().transform();
    if (xLock) t.setPosition(platform::Vec3{playerPos.x, posOffset.y, 0.0f});
    if (yLock) t.setPosition(platform::Vec3{posOffset.x, playerPos.y, 0.0f});
}

void Backgroundscrolling::describe(platform::Description& out) const {
    out.field("posOffset", posOffset);
    out.field("xLock", xLock);
    out.field("yLock", yLock);
}

}  // namespace player
