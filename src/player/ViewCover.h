// Keeps a sprite over the whole of a camera's view, whatever the screen's
// shape: the slow-motion tint and the hit flash are drawn as part of the
// world, over all of it and under every canvas, where the renderer draws a
// full-screen picture far cheaper than a canvas image. Put it on a child of
// the camera's object, so the sprite rides with the camera.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace player {

class ViewCover : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(ViewCover)

    platform::Ref<platform::Camera> camera;
    platform::Ref<platform::SpriteRenderer> sprite;
    // World units the sprite reaches past each edge of the view, so that a
    // shaken view never shows the sprite's edge.
    float margin = 0.0f;

    // After the frame has settled the screen's shape.
    void lateUpdate() override;
};

}  // namespace player
