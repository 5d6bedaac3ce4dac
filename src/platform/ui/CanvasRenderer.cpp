/*
 * Draws a scene's canvases by sending a visitor over them: walkCanvases decides the order, and
 * Drawer passes each step on to one CanvasPainter. Entering a canvas sets the mapping that its
 * widgets then draw with.
 */
#include "platform/ui/CanvasRenderer.h"

#include "platform/core/Scene.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGraphic.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/FocusRing.h"

namespace platform {

namespace {

class Drawer : public CanvasVisitor {
  public:
    explicit Drawer(CanvasPainter& painter) : painter_(painter) {}

    void enterCanvas(const Canvas& canvas) override {
        painter_.setMapping(canvas.pixelOrigin(), canvas.pixelsPerUnit());
    }
    void visit(GameObject& object) override {
        for (const auto& c : object.components()) {
            // An object may carry several graphics, or none; components that are not a
            // CanvasGraphic are passed over.
            if (auto* graphic = dynamic_cast<CanvasGraphic*>(c.get())) graphic->draw(painter_);
        }
    }
    void enterClip(const Rect& r) override { painter_.pushClip(r); }
    void leaveClip() override { painter_.popClip(); }

  private:
    CanvasPainter& painter_;
};

}  // namespace

void drawCanvas(SDL_Renderer* renderer, CanvasCaches& caches, Scene& scene) {
    if (!renderer) return;
    // Lives until the function returns, when its destructor restores the renderer's clip.
    CanvasPainter painter(renderer, scene.services().get<Screen>(), caches);
    painter.realTime = scene.time().realTime;
    Drawer drawer(painter);
    walkCanvases(scene, drawer);
    drawFocusRings(painter, scene);
}

}  // namespace platform
