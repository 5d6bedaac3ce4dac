// A widget that takes pointers (mouse or finger). The canvas sends a pointer's
// down to the top-most shown widget under it that accepts pointers, then that
// pointer's moves and its up to the same widget until it lifts. Several
// pointers may be down at once, each with its own target.
#pragma once

#include "platform/ui/PointerEvent.h"

namespace platform {

class RectTransform;

class PointerTarget {
  public:
    virtual ~PointerTarget() = default;

    // The widget's area for hit tests.
    virtual RectTransform* pointerArea() const = 0;
    // False while hidden or not interactable: pointers pass to what is below.
    virtual bool acceptsPointer() const = 0;

    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerDrag(const PointerEvent&) {}
    // `inside`: the pointer lifted over the widget's area (a click for buttons).
    virtual void onPointerUp(const PointerEvent&, bool /*inside*/) {}
    // The mouse wheel over the widget (scrolling containers).
    virtual void onScroll(Vec2 /*delta*/) {}

    // False for widgets that only take taps (buttons, text fields): a drag that
    // starts on one of them inside a scrolling container is handed to the
    // container, so a list full of buttons still scrolls under a finger.
    virtual bool drags() const { return true; }
    // True for scrolling containers: they take the wheel, and the drags that
    // widgets inside them hand over.
    virtual bool scrolls() const { return false; }
};

}  // namespace platform
