// Sends the frame's pointer events to the widgets. A down goes to the top-most
// shown widget under it that accepts pointers (in draw order: what is seen on
// top takes the finger; hidden and non-interactable widgets let it through),
// and captures that pointer: its moves go to the same widget's drag and its up
// to the same widget's up, until it lifts, whatever lies under it meanwhile.
// Each pointer id has its own capture, so several fingers work at once.
// A drag that starts on a tap-only widget (a button) inside a scrolling
// container goes to the container once it has travelled kDragThreshold.
// Every down also tells the keyboard focus where it landed. Positions reach
// each widget in the units of its own canvas.
#pragma once

#include <map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEvent.h"

namespace platform {

class Component;
class PointerTarget;
class Scene;

class PointerRouter {
  public:
    // Canvas units.
    static constexpr float kDragThreshold = 10.0f;

    void routePointers(Scene& scene, const std::vector<PointerEvent>& events);
    // The mouse wheel at `at` (canvas units), `delta` in notches as SDL reports
    // them: to the top-most scrolling container there, or the one holding the
    // top-most widget there.
    void routeScroll(Scene& scene, Vec2 at, Vec2 delta);

    // The widget pointer `id` is captured by, or nullptr.
    Component* capturedBy(int id) const;

  private:
    struct Capture {
        Ref<Component> target;
        PointerEvent down;  // in the target canvas' units
        float unitsPerPointerUnit = 1.0f;
        bool handedOver = false;
    };
    void down(Scene& scene, const PointerEvent& event);
    void move(const PointerEvent& event);
    // Ends the capture of event.id; `mayBeInside` false when the pointer's real
    // up was lost, so the press is dropped rather than clicked.
    void release(const PointerEvent& event, bool mayBeInside);

    std::map<int, Capture> captures_;
};

}  // namespace platform
