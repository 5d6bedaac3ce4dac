#include "platform/render/PaintSampler.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int kTableSize = 1024;

std::vector<Color> colorTable(const std::vector<ColorStop>& stops) {
    std::vector<Color> table(kTableSize);
    for (int i = 0; i < kTableSize; ++i)
        table[static_cast<std::size_t>(i)] =
            premultipliedColorAt(stops, static_cast<float>(i) / (kTableSize - 1));
    return table;
}

}  // namespace

PaintSampler::PaintSampler(const Paint& paint, const PictureTransform& paintToPixels) {
    const PictureTransform pixelsToPaint = paintToPixels.inverse().value_or(PictureTransform{});
    if (const auto* color = std::get_if<Color>(&paint)) {
        kind_ = Kind::Solid;
        solid_ = color->premultiplied();
    } else if (const auto* linear = std::get_if<LinearGradient>(&paint)) {
        kind_ = Kind::Linear;
        table_ = colorTable(linear->stops);
        // Offset = projection onto the gradient axis, scaled so `end` reads 1.
        const Vec2 axis = linear->end - linear->start;
        const float lengthSquared = axis.x * axis.x + axis.y * axis.y;
        const PictureTransform toAxis{
            axis.x / lengthSquared,
            axis.y / lengthSquared,
            0.0f,
            0.0f,
            -(axis.x * linear->start.x + axis.y * linear->start.y) / lengthSquared,
            0.0f};
        pixelsToGradient_ = toAxis * pixelsToPaint;
    } else {
        const auto& radial = std::get<RadialGradient>(paint);
        kind_ = Kind::Radial;
        table_ = colorTable(radial.stops);
        // Divided by the radius per pixel rather than folded into the map: a
        // tiny radius then reads as far beyond it, not as an overflowed map.
        radius_ = radial.radius;
        pixelsToGradient_ =
            PictureTransform::translation(-radial.center.x, -radial.center.y) * pixelsToPaint;
    }
}

void PaintSampler::fillFromTable(std::span<float> rgba, int x, float t) const {
    // Written so that a NaN offset (from a gradient too small to measure)
    // reads the first stop rather than outside the table.
    const float clamped = t > 0.0f ? std::min(t, 1.0f) : 0.0f;
    const float index = clamped * (kTableSize - 1) + 0.5f;
    const Color& c = table_[static_cast<std::size_t>(index)];
    float* out = rgba.data() + 4 * static_cast<std::size_t>(x);
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}

void PaintSampler::sampleRow(int row, GridSpan columns, std::span<float> rgba) const {
    if (columns.empty()) return;
    if (kind_ == Kind::Solid) {
        for (int x = columns.first; x <= columns.last; ++x) {
            float* out = rgba.data() + 4 * static_cast<std::size_t>(x);
            out[0] = solid_.r;
            out[1] = solid_.g;
            out[2] = solid_.b;
            out[3] = solid_.a;
        }
        return;
    }
    // Pixel centres of the row, walked with the map's per-column step.
    const Vec2 start = pixelsToGradient_.apply(
        {static_cast<float>(columns.first) + 0.5f, static_cast<float>(row) + 0.5f});
    const Vec2 step = pixelsToGradient_.applyToVector({1.0f, 0.0f});
    for (int x = columns.first; x <= columns.last; ++x) {
        const Vec2 p = start + step * static_cast<float>(x - columns.first);
        fillFromTable(rgba, x, kind_ == Kind::Linear ? p.x : p.length() / radius_);
    }
}

}  // namespace platform
