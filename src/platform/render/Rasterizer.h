// Draws a vector picture into an image, antialiased: every pixel gets the exact
// area each shape covers of it, and shapes composite "over" one another in the
// order they were added. Meant to run once per picture at start-up.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/render/CoverageAccumulator.h"
#include "platform/render/Image.h"
#include "platform/render/PictureRect.h"
#include "platform/render/PictureTransform.h"
#include "platform/render/VectorPicture.h"

namespace platform {

// Keeps its working buffers from one picture to the next, so drawing a batch
// of pictures with one Rasterizer avoids reallocating them each time.
class Rasterizer {
  public:
    // `view` is the part of the picture, in picture units with y up, that fills
    // the image: its top edge becomes row 0. A view whose aspect differs from
    // the image's stretches the picture. The result has straight alpha (see
    // Image); a transparent pixel next to a drawn one takes that one's colour at
    // zero alpha, so a texture scaled with filtering shows no dark fringe.
    // A size outside 1..Image::maxSide or an invalid view logs a warning and
    // gives an empty image.
    Image rasterize(const VectorPicture& picture, int widthPx, int heightPx, PictureRect view);

  private:
    void prepare(int width, int height);
    // `index` names the shape in log lines.
    void draw(const PictureShape& shape, const PictureTransform& shapeToPixels, std::size_t index);
    void compositeRow(int row, GridSpan columns, float opacity);
    Image toImage() const;

    int width_ = 0;
    int height_ = 0;
    // Premultiplied RGBA floats, composited into in shape order.
    std::vector<float> pixels_;
    CoverageAccumulator fill_;
    CoverageAccumulator outline_;
    CoverageAccumulator hole_;
    // One row at a time: coverage per pixel and premultiplied paint colours.
    std::vector<float> fillCoverage_;
    std::vector<float> outlineCoverage_;
    std::vector<float> holeCoverage_;
    std::vector<float> fillColor_;
    std::vector<float> outlineColor_;
};

// The same with a one-off Rasterizer.
Image rasterize(const VectorPicture& picture, int widthPx, int heightPx, PictureRect view);

}  // namespace platform
