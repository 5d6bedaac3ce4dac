// The rules a stick value of the on-screen joystick goes through, whether it
// comes from a finger or from a held stick: the accepted axes, the length
// limit of 1, the dead zone, and per-axis snapping to eight directions.
#pragma once

#include <string_view>

#include "platform/core/Math.h"

namespace platform {

enum class AxisOptions { Both, Horizontal, Vertical };

std::string_view axisOptionsName(AxisOptions options);

// Drops the axis `options` does not accept, then reads (0, 0) when the length
// is at or below `deadZone` and scales the value down to length 1 when it is
// longer. Not-a-number reads (0, 0).
Vec2 shapeStick(Vec2 raw, AxisOptions options, float deadZone);

// The snapped value of one axis of `input` (`horizontal` picks which). Exact 0
// stays 0. With both axes accepted, the angle between `input` and straight up
// decides: horizontal is 0 below 22.5 or above 157.5 degrees, vertical is 0
// above 67.5 and below 112.5 degrees; otherwise the value's sign (±1). With
// one axis accepted it is the value's sign.
float snapAxis(Vec2 input, bool horizontal, AxisOptions options);

}  // namespace platform
