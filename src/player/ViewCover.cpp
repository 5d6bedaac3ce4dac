/*
 * Sizes the sprite each frame to twice the camera's half extents plus margin.
 */
#include "player/ViewCover.h"

namespace player {

void ViewCover::lateUpdate() {
    if (!camera || !sprite) return;
    sprite->size = {2.0f * (camera->halfWidth() + margin), 2.0f * (camera->halfHeight + margin)};
}

}  // namespace player
