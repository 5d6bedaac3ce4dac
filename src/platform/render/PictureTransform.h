// An affine map of the picture plane, used both for the builder's transform
// stack and for the final map from picture units to pixels.
//     x' = xx * x + xy * y + tx
//     y' = yx * x + yy * y + ty
// Rotations are in degrees, counter-clockwise with y up, like the rest of the game.
#pragma once

#include <optional>

#include "platform/core/Math.h"

namespace platform {

struct PictureTransform {
    float xx = 1.0f;
    float xy = 0.0f;
    float yx = 0.0f;
    float yy = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static PictureTransform translation(float x, float y);
    static PictureTransform rotation(float degrees);
    static PictureTransform scaling(float sx, float sy);

    // The map that applies `inner` first and then this one.
    PictureTransform operator*(const PictureTransform& inner) const;

    Vec2 apply(Vec2 p) const { return {xx * p.x + xy * p.y + tx, yx * p.x + yy * p.y + ty}; }
    // Maps a direction: the linear part only, no translation.
    Vec2 applyToVector(Vec2 v) const { return {xx * v.x + xy * v.y, yx * v.x + yy * v.y}; }

    float determinant() const { return xx * yy - xy * yx; }
    // Empty when the map squashes the plane onto a line or a point, or when the
    // inverse would not be finite.
    std::optional<PictureTransform> inverse() const;
    // The largest factor by which the map stretches any length: the scale that
    // decides how finely curves must be cut to look smooth after mapping.
    float maxStretch() const;
};

}  // namespace platform
