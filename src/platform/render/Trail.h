// A ribbon left behind a moving object: a point is recorded whenever the
// object has moved `minVertexDistance` since the last one, and each point
// lives `time` seconds of game time, so trails linger in slow motion. The
// ribbon narrows from startWidth at the object to endWidth and takes its
// colour from `gradient` by age (t = 0 at the object, 1 when a point dies);
// the gradient is read at every draw, so swapping it recolours the whole
// trail at once.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/render/ColorGradient.h"
#include "platform/render/WorldDrawable.h"

namespace platform {

class Trail : public Behaviour, public WorldDrawable {
  public:
    SKYLULL_COMPONENT(Trail)

    // Game seconds a point lives.
    float time = 1.0f;
    // World units across, at the object and at the dying end.
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    ColorGradient gradient =
        ColorGradient::between({1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
    // Off: no new points and the ribbon leaves the object; recorded points
    // still live out their time.
    bool emitting = true;
    float minVertexDistance = 0.1f;
    int sortingOrder = 0;

    // Forgets every recorded point (after a jump, so no ribbon spans it).
    void clear() { points_.clear(); }
    // Recorded points alive now, oldest first.
    int pointCount() const { return static_cast<int>(points_.size()); }

    // Samples the object's final position of the frame.
    void lateUpdate() override;

    int drawOrder() const override { return sortingOrder; }
    bool drawable() const override;
    void draw(WorldView& view) override;

    void describe(Description& out) const override;

  protected:
    void onAttach() override;
    void onDetach() override;

  private:
    struct Point {
        Vec2 position;
        double born = 0.0;
    };

    // A point of the ribbon on screen (pixels), newest first, kept between frames.
    struct Sample {
        Vec2 screen;
        float age = 0.0f;
    };

    void forgetExpired(double now);

    std::vector<Point> points_;
    std::vector<Sample> samples_;
};

}  // namespace platform
