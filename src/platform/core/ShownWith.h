// Keeps one object shown exactly while another is: for parts of one screen
// that live on different canvases (the thumbs' buttons, sized across the
// screen's width, and the rest of the flight's interface) and must come and
// go together. Put it on an object that stays shown.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {

class ShownWith : public Behaviour {
  public:
    SKYLULL_COMPONENT(ShownWith)

    // Whose own shown flag is copied; a gone leader leaves the follower as it is.
    Ref<GameObject> leader;
    Ref<GameObject> follower;

    // After every update, so the follower changes in the frame the leader did.
    void lateUpdate() override;
    void describe(Description& out) const override;
};

}  // namespace platform
