// Where things sit on a canvas, in canvas units. The coins fly in these units
// between the launcher and the counter; the kill popups stand at the canvas
// point where their kill is drawn.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace scoring {

// The centre of the object's widget rectangle when it is a widget, else its position.
platform::Vec3 canvasPosition(const platform::GameObject& object);

// The point of the screen-space `canvas` (from its bottom-left corner) over
// which `world` is drawn through `camera` this frame, screen shake included.
// Outside the canvas's rectangle when the point is off screen; the camera's
// centre's point when the camera is not valid.
platform::Vec2 canvasPointOf(const platform::Canvas& canvas, const platform::Camera& camera,
                             platform::Vec2 world);

}  // namespace scoring
