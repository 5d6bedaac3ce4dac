/*
 * Builds, composes, inverts and measures affine maps of the plane. The braced lists follow the
 * field order xx, xy, yx, yy, tx, ty, so reordering the fields would silently change every map
 * made here.
 */
#include "platform/render/PictureTransform.h"

#include <cmath>

namespace platform {

PictureTransform PictureTransform::translation(float x, float y) {
    return {1.0f, 0.0f, 0.0f, 1.0f, x, y};
}

PictureTransform PictureTransform::rotation(float degrees) {
    const float radians = toRadians(degrees);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {c, -s, s, c, 0.0f, 0.0f};
}

PictureTransform PictureTransform::scaling(float sx, float sy) {
    return {sx, 0.0f, 0.0f, sy, 0.0f, 0.0f};
}

// Order matters: translation(5, 0) * scaling(2, 2) takes (1, 0) to (7, 0), while the reverse
// product takes it to (12, 0).
PictureTransform PictureTransform::operator*(const PictureTransform& inner) const {
    return {xx * inner.xx + xy * inner.yx,      xx * inner.xy + xy * inner.yy,
            yx * inner.xx + yy * inner.yx,      yx * inner.xy + yy * inner.yy,
            xx * inner.tx + xy * inner.ty + tx, yx * inner.tx + yy * inner.ty + ty};
}

std::optional<PictureTransform> PictureTransform::inverse() const {
    const float det = determinant();
    // Only an exact zero is refused here; a tiny determinant whose reciprocal overflows is caught
    // by the check on the result.
    if (!std::isfinite(det) || det == 0.0f) return std::nullopt;
    const float inv = 1.0f / det;
    const float ixx = yy * inv;
    const float ixy = -xy * inv;
    const float iyx = -yx * inv;
    const float iyy = xx * inv;
    // The new translation is the old one sent through the inverted linear part and negated, so it
    // undoes the shift after the scaling.
    const PictureTransform result{
        ixx, ixy, iyx, iyy, -(ixx * tx + ixy * ty), -(iyx * tx + iyy * ty)};
    for (const float v : {result.xx, result.xy, result.yx, result.yy, result.tx, result.ty})
        if (!std::isfinite(v)) return std::nullopt;
    return result;
}

float PictureTransform::maxStretch() const {
    // Largest singular value of the linear part, from the eigenvalues of M^T M.
    const float p = xx * xx + yx * yx;
    const float q = xx * xy + yx * yy;
    const float r = xy * xy + yy * yy;
    // For scaling(3, 2), p is 9, r is 4 and q is 0, so mean is 6.5, spread is 2.5 and the result
    // is the root of 9, which is 3.
    const float mean = 0.5f * (p + r);
    const float spread = std::sqrt(0.25f * (p - r) * (p - r) + q * q);
    return std::sqrt(mean + spread);
}

}  // namespace platform
