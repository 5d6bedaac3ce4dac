// The simple plane picker: steps through the first three planes and, while it
// has been moved, keeps the shown one as the plane in use.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace progression {

class PlaneSelect : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(PlaneSelect)

    // Carries the translated label that names the plane.
    platform::Ref<platform::GameObject> buttontext;
    int totalplanes = 3;

    void update() override;
    void clickleft();
    void clickright();
    void choose();
};

}  // namespace progression
