// A widget that draws on the canvas. The canvas draws every shown widget of a
// canvas in hierarchy order (parents before children, later siblings on top);
// the components of one object draw in the order they were added.
#pragma once

namespace platform {

class CanvasPainter;

class CanvasGraphic {
  public:
    virtual ~CanvasGraphic() = default;

    virtual void draw(CanvasPainter& painter) = 0;
};

}  // namespace platform
