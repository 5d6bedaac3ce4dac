// One press, move or lift of a pointer (the mouse or a finger) on the canvas.
// The canvas routes these to its widgets; the input devices make them.
#pragma once

#include "platform/core/Math.h"

namespace platform {

struct PointerEvent {
    enum class Action { Down, Move, Up };
    int id = 0;
    Action action = Action::Down;
    Vec2 position;  // canvas units, origin at the lower-left corner
};

}  // namespace platform
