// A far layer of sky decoration (distant clouds): its pictures drift past
// slower than the world, which gives the sky depth. Its children are laid out
// once around the layer and wrap around the camera as it moves.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"

namespace scenes {

class ParallaxLayer : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(ParallaxLayer)

    platform::Ref<platform::GameObject> camera;
    // 0: fixed in the world like everything else; 1: glued to the camera.
    float follow = 0.5f;
    // The area the children repeat over, centred on the camera.
    platform::Vec2 span{40.0f, 24.0f};

    void start() override;
    void lateUpdate() override;

  private:
    std::vector<platform::Vec2> bases_;
};

}  // namespace scenes
