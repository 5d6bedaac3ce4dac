// Turns SDL's mouse and finger events into the game's pointers in canvas
// units (those of a canvas fitting the screen, origin at the lower-left
// corner, y up). The mouse is
// pointer 0 while a button is held; each finger gets an id of 1 or more that
// stays its own until it lifts. Mouse events SDL makes up from touches, and
// touches it makes up from the mouse, are dropped so no press counts twice.
#pragma once

#include <SDL.h>

#include <map>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Input.h"

namespace platform {

// A point in drawable pixels (origin top-left, y down) of a drawable area of
// `drawableSize` pixels, in canvas units. (0, 0) for an empty area.
Vec2 canvasPoint(Vec2 pixel, Vec2 drawableSize);

// A point in window coordinates (what SDL's mouse events carry) in drawable
// pixels; the two differ on high-DPI screens. Unchanged for an empty window.
Vec2 drawablePoint(Vec2 windowPoint, Vec2 windowSize, Vec2 drawableSize);

class PointerMapping {
  public:
    static constexpr int kMouseId = 0;

    // The window's size in window coordinates (SDL_GetWindowSize) and its
    // drawable size in pixels (SDL_GetRendererOutputSize). Call it whenever
    // either may have changed; events are dropped while it is empty.
    void setWindowSize(Vec2 windowSize, Vec2 drawableSize);

    // Appends the pointer events `event` stands for (none for other events).
    void handle(const SDL_Event& event, std::vector<PointerEvent>& out);
    // Lifts every pointer held (the window lost the focus, so their ups may
    // never arrive), each at its last position.
    void releaseAll(std::vector<PointerEvent>& out);

  private:
    using FingerKey = std::pair<SDL_TouchID, SDL_FingerID>;

    bool hasSize() const;
    Vec2 fromWindow(int x, int y) const;
    Vec2 fromNormalised(float x, float y) const;
    void mouseButton(const SDL_MouseButtonEvent& button, std::vector<PointerEvent>& out);
    void mouseMotion(const SDL_MouseMotionEvent& motion, std::vector<PointerEvent>& out);
    void finger(const SDL_TouchFingerEvent& touch, Uint32 type, std::vector<PointerEvent>& out);
    int freeFingerId() const;

    Vec2 windowSize_;
    Vec2 drawableSize_;
    Uint32 mouseButtons_ = 0;
    Vec2 mouseAt_;
    struct Finger {
        int id;
        Vec2 at;
    };
    std::map<FingerKey, Finger> fingers_;
};

}  // namespace platform
