// One kill's points over the place of the kill: the text stands where the
// kill is drawn (it stays with that spot of the world as the camera moves on,
// held whole inside the screen), rises and fades, and is gone after
// `seconds`. It runs on real time: in slow motion a popup on game time would
// hang over the sky for many seconds.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace scoring {

class PointsPopup : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(PointsPopup)

    // Scene values: what shows the points, its colour at full strength, how
    // far it rises (canvas units) and how long it lasts (real seconds, > 0).
    platform::Ref<platform::Text> text;
    platform::Ref<platform::RectTransform> rect;
    platform::Color color;
    float rise = 0.0f;
    float seconds = 0.0f;
    // Set by whoever raises it: the world point of the kill, the camera that
    // draws it and the screen-space canvas the popup lives on.
    platform::Vec2 where;
    platform::Ref<platform::Camera> camera;
    platform::Ref<platform::Canvas> canvas;

    // Places the text for its first frame.
    void start() override;
    // Rises and fades; destroys its object once `seconds` have passed, or at
    // once when it lacks its text, rectangle, camera or canvas.
    void lateUpdate() override;

    void describe(platform::Description& out) const override;

  private:
    void place(float t);

    float age_ = 0.0f;
};

}  // namespace scoring
