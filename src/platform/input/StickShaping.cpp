/*
 * Plain functions without state: shapeStick() limits the whole vector, and snapAxis() then reduces
 * one axis of the result to -1, 0 or 1.
 */
#include "platform/input/StickShaping.h"

namespace platform {

namespace {

constexpr float kHorizontalDeadAngle = 22.5f;
constexpr float kVerticalDeadAngleLow = 67.5f;
constexpr float kVerticalDeadAngleHigh = 112.5f;

float sign(float value) {
    return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f);
}

}  // namespace

std::string_view axisOptionsName(AxisOptions options) {
    switch (options) {
        case AxisOptions::Both:
            return "Both";
        case AxisOptions::Horizontal:
            return "Horizontal";
        case AxisOptions::Vertical:
            return "Vertical";
    }
    return "Both";
}

Vec2 shapeStick(Vec2 raw, AxisOptions options, float deadZone) {
    // The refused axis goes before the length is taken, so it cannot lift the stick out of the
    // dead zone: with Horizontal and a dead zone of 0.2, (0.1, 0.9) reads (0, 0).
    if (options == AxisOptions::Horizontal) raw.y = 0.0f;
    if (options == AxisOptions::Vertical) raw.x = 0.0f;
    const float length = raw.length();
    // Written so that a not-a-number length also reads as released.
    if (!(length > deadZone)) return {};
    return length > 1.0f ? raw / length : raw;
}

float snapAxis(Vec2 input, bool horizontal, AxisOptions options) {
    const float value = horizontal ? input.x : input.y;
    if (value == 0.0f) return 0.0f;
    if (options != AxisOptions::Both) return sign(value);
    // 0 degrees is straight up, 180 straight down, on either side.
    const float fromUp = toDegrees(std::atan2(std::fabs(input.x), input.y));
    if (horizontal) {
        const bool nearVertical =
            fromUp < kHorizontalDeadAngle || fromUp > 180.0f - kHorizontalDeadAngle;
        return nearVertical ? 0.0f : sign(value);
    }
    const bool nearHorizontal = fromUp > kVerticalDeadAngleLow && fromUp < kVerticalDeadAngleHigh;
    // (0.2, 0.9) lies about 12.5 degrees from up, so horizontal snaps to 0 and vertical to 1.
    return nearHorizontal ? 0.0f : sign(value);
}

}  // namespace platform
