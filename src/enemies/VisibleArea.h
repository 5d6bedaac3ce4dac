// The visible rectangle around a player's plane, as the player computes it
// every frame, and the two questions the off-screen indicators
// ask of it: is a point on screen (a point exactly on an edge is), and where
// is the nearest point of the rectangle shrunk by an inset.
#pragma once

#include "platform/core/Math.h"
#include "scoring/PlayerView.h"

namespace enemies {

struct VisibleArea {
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;

    static VisibleArea of(const scoring::PlayerView& player) {
        const scoring::CameraBounds b = player.cameraBounds();
        return {b.left, b.right, b.bottom, b.top};
    }

    bool contains(platform::Vec2 p) const {
        return !(p.x < left || p.x > right || p.y > top || p.y < bottom);
    }

    // One bound after the other, so an inset wider than half the screen (the
    // bounds crossed) still gives a point where std::clamp would be undefined.
    platform::Vec2 clampInset(platform::Vec2 p, float inset) const {
        return {clampAxis(p.x, left + inset, right - inset),
                clampAxis(p.y, bottom + inset, top - inset)};
    }

  private:
    static float clampAxis(float v, float low, float high) {
        if (v < low) return low;
        if (v > high) return high;
        return v;
    }
};

}  // namespace enemies
