// An axis-aligned rectangle in picture units (y up): the box a shape or a view
// spans. Valid when min < max on both axes and every bound is finite.
#pragma once

#include <cmath>

namespace platform {

struct PictureRect {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;

    constexpr float width() const { return maxX - minX; }
    constexpr float height() const { return maxY - minY; }
    bool valid() const {
        return std::isfinite(minX) && std::isfinite(minY) && std::isfinite(maxX) &&
               std::isfinite(maxY) && minX < maxX && minY < maxY;
    }
};

}  // namespace platform
