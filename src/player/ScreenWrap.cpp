/*
 * Moves an object that has left the screen to the opposite side, handling x and y separately so
 * that a corner exit wraps both.
 */
#include "player/ScreenWrap.h"

namespace player {

namespace {
constexpr float kReentryInset = 0.7f;
}  // namespace

void wrapAroundScreen(platform::Transform& transform, float halfHeight, float screenAspect) {
    const float h = halfHeight;
    const float w = h * screenAspect;
    platform::Vec2 p = transform.position().xy();
    const platform::Vec2 before = p;
    // Each test sees the result of the one before.
    if (p.x > w) p.x = kReentryInset - w;
    // With w = 8, an x of 8.1 has just become -7.3, which this test leaves alone.
    if (p.x < -w) p.x = w - kReentryInset;
    if (p.y > h) p.y = kReentryInset - h;
    if (p.y < -h) p.y = h - kReentryInset;
    // Written only after a wrap, which also sets z to 0.
    if (p.x != before.x || p.y != before.y) transform.setPosition(platform::Vec3(p, 0.0f));
}

}  // namespace player
