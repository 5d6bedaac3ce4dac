// Raises the points a kill added over the place of the kill: "+1" for a
// plain kill, "+3" for the third of a chain (its point and its bonus of 2),
// nothing for a kill that scored nothing. Each popup is a copy of
// `popupprefab` on the screen-space canvas `layer`.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"
#include "platform/render/Camera.h"

namespace scoring {

class KillPoints : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(KillPoints)

    // Scene values. The template carries a scoring::PointsPopup.
    platform::TemplateRef popupprefab;
    // Carries the platform::Canvas the popups stand on.
    platform::Ref<platform::GameObject> layer;
    platform::Ref<platform::Camera> camera;

    // A popup of "+<points>" over `where` (world units) for points > 0;
    // nothing otherwise. Warns once, and raises nothing, while the template,
    // the layer's canvas or the camera is missing.
    void pop(int points, platform::Vec2 where);

  private:
    bool warned_ = false;
};

}  // namespace scoring
