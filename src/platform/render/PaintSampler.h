// Evaluates a paint at pixel centres, a row at a time, as premultiplied RGBA
// floats. Gradients are read from a table of premultiplied colours fine enough
// that the steps stay below what 8-bit output can show.
#pragma once

#include <span>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/CoverageAccumulator.h"
#include "platform/render/Paint.h"
#include "platform/render/PictureTransform.h"

namespace platform {

class PaintSampler {
  public:
    // `paintToPixels` maps the paint's units (its shape's own units) to pixels
    // and must be invertible; `paint` must be valid (see paintProblem).
    PaintSampler(const Paint& paint, const PictureTransform& paintToPixels);

    // Writes 4 floats per pixel for the pixels in `columns` of `row`, at
    // rgba[4 * x .. 4 * x + 3].
    void sampleRow(int row, GridSpan columns, std::span<float> rgba) const;

  private:
    enum class Kind { Solid, Linear, Radial };

    void fillFromTable(std::span<float> rgba, int x, float t) const;

    Kind kind_ = Kind::Solid;
    Color solid_;
    std::vector<Color> table_;
    // Pixels to the gradient's own frame: for linear gradients the offset is
    // the mapped x; for radial ones it is the mapped point's distance from the
    // centre over the radius.
    PictureTransform pixelsToGradient_;
    float radius_ = 1.0f;
};

}  // namespace platform
