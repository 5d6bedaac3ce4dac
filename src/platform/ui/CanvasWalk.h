// The canvas' draw order, shared by drawing and by pointer hit tests so that
// what is seen on top is what takes the finger: shown canvases by sortingOrder
// (ties in creation order), then each canvas' shown objects parents first,
// children in order. A scrolling container clips its descendants to its own
// rectangle. A canvas inside another is drawn as part of the outer one.
#pragma once

namespace platform {

class Canvas;
class GameObject;
class Scene;
struct Rect;

class CanvasVisitor {
  public:
    virtual ~CanvasVisitor() = default;

    // Before the widgets of each canvas.
    virtual void enterCanvas(const Canvas& /*canvas*/) {}
    virtual void visit(GameObject& object) = 0;
    // The descendants of the object just visited are clipped to `r` until the
    // matching leaveClip().
    virtual void enterClip(const Rect& /*r*/) {}
    virtual void leaveClip() {}
};

void walkCanvases(Scene& scene, CanvasVisitor& visitor);

}  // namespace platform
