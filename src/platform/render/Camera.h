// The orthographic camera that decides what part of the world fills the
// screen: it looks at its object's position, shows `halfHeight` world units
// above and below it and as much to the sides as the screen's aspect allows;
// with `minHalfWidth` set, a screen too narrow to show that much to each side
// shows more above and below instead.
// Screen points are pixels from the top-left corner, y down; world y is up.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Color.h"

namespace platform {

class Scene;

class Camera : public Component {
  public:
    SKYLULL_COMPONENT(Camera)

    // World units from the centre of the view to its top edge; must be > 0.
    float halfHeight = 5.0f;
    // World units the view keeps to each side of its centre at least (0: none).
    float minHalfWidth = 0.0f;
    // What the world is drawn over.
    Color backgroundColor = Color::fromHex(0x8ccbe8);
    // World units the drawn view is moved by (a screen shake). Only drawing
    // adds it: centre() and the conversions below stay where the game put the
    // camera, so nothing the rules read from the camera ever shakes.
    Vec2 shake;

    // The first shown camera in creation order, or nullptr.
    static Camera* main(Scene& scene);

    // World units from the centre to the top edge as shown: halfHeight, or
    // more where minHalfWidth asks for it.
    float viewHalfHeight() const;
    // World units from the centre to the left or right edge.
    float halfWidth() const;
    // Pixels per world unit; 0 when halfHeight is not a positive number.
    float pixelsPerUnit() const;
    bool valid() const { return pixelsPerUnit() > 0.0f; }
    // The view's centre in the world: the object's position.
    Vec2 centre() const;
    // Where the view is drawn around: centre() moved by `shake`.
    Vec2 drawnCentre() const { return centre() + shake; }

    Vec2 worldToScreen(Vec2 world) const;
    // Where `world` is drawn this frame: worldToScreen() seen from drawnCentre().
    Vec2 worldToDrawn(Vec2 world) const { return worldToScreen(world - shake); }
    // The camera's centre when the camera is not valid.
    Vec2 screenToWorld(Vec2 screen) const;

    void describe(Description& out) const override;
};

}  // namespace platform
