/*
 * Draws a vector picture into an RGBA image, shape by shape in list order, so later shapes cover
 * earlier ones. Each shape becomes coverage grids for its fill, its outline and the outline's
 * hole, which are resolved row by row, coloured and blended onto a float canvas with premultiplied
 * alpha. The canvas is turned into straight-alpha bytes only at the end. Grids and row buffers are
 * members shared by all shapes, so prepare() must run first and each drawn shape must leave the
 * grids cleared.
 */
#include "platform/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/PaintSampler.h"
#include "platform/render/ShapeContours.h"

namespace platform {

namespace {

bool finite(const ContourSet& contours) {
    const std::vector<Vec2>& points = contours.allPoints();
    return std::all_of(points.begin(), points.end(),
                       [](Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

void warnUnmeasurable(std::size_t index) {
    Log::warning("rasterize: shape " + std::to_string(index) +
                 " is too large to measure at this size; skipped");
}

// Adding a half before the cast rounds to the nearest byte: 0.5 becomes 128. The clamp comes first
// because converting an out-of-range float to a byte is undefined.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Fully transparent pixels borrow the alpha-weighted colour of their drawn
// neighbours: filtering then blends an edge with its own colour, not black.
void bleedIntoTransparent(Image& image) {
    const int width = image.width();
    const int height = image.height();
    std::uint8_t* pixels = image.data();
    const auto at = [&](int x, int y) {
        return pixels + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(x)) *
                            4;
    };
    // Per column, whether any of the three rows around the current one is
    // drawn: lets the many pixels far from any edge be skipped cheaply.
    std::vector<std::uint8_t> drawnNear(static_cast<std::size_t>(width) + 2, 0);
    for (int y = 0; y < height; ++y) {
        const int top = std::max(0, y - 1);
        const int bottom = std::min(height - 1, y + 1);
        // Columns are stored one place to the right, leaving a zero cell at each end, so the test
        // below can look at both neighbours without bounds checks.
        for (int x = 0; x < width; ++x)
            drawnNear[static_cast<std::size_t>(x) + 1] =
                at(x, top)[3] | at(x, y)[3] | at(x, bottom)[3];
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = at(x, y);
            const std::size_t column = static_cast<std::size_t>(x) + 1;
            // Passing this test means at least one neighbour has alpha, so weight cannot be zero
            // in the division below.
            if (p[3] != 0 ||
                (drawnNear[column - 1] | drawnNear[column] | drawnNear[column + 1]) == 0)
                continue;
            const int left = std::max(0, x - 1);
            const int right = std::min(width - 1, x + 1);
            unsigned sum[3] = {0, 0, 0};
            unsigned weight = 0;
            for (int ny = top; ny <= bottom; ++ny) {
                for (int nx = left; nx <= right; ++nx) {
                    const std::uint8_t* n = at(nx, ny);
                    // Weighting by alpha favours the more solid neighbours: red 200 at alpha 255
                    // and red 100 at alpha 85 give 59500 / 340 = 175, not the plain mean of 150.
                    for (int c = 0; c < 3; ++c) sum[c] += n[3] * unsigned{n[c]};
                    weight += n[3];
                }
            }
            // Only transparent pixels are written, and those weigh nothing
            // here, so the order of the walk does not matter.
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>((sum[c] + weight / 2) / weight);
        }
    }
}

}  // namespace

Image Rasterizer::rasterize(const VectorPicture& picture, int widthPx, int heightPx,
                            PictureRect view) {
    if (widthPx < 1 || heightPx < 1 || widthPx > Image::maxSide || heightPx > Image::maxSide) {
        Log::warning("rasterize: image size " + std::to_string(widthPx) + "x" +
                     std::to_string(heightPx) + " outside 1.." + std::to_string(Image::maxSide) +
                     "; nothing drawn");
        return {};
    }
    if (!view.valid()) {
        Log::warning("rasterize: the view needs finite bounds with min < max; nothing drawn");
        return {};
    }
    prepare(widthPx, heightPx);
    // The axes scale separately, so a view whose proportions differ from the image's is stretched
    // to fill it. With a view of -1..1 on 64 pixels both scales are 32, y = 1 lands on row edge 0
    // and y = -1 on 64.
    const float sx = static_cast<float>(widthPx) / view.width();
    const float sy = static_cast<float>(heightPx) / view.height();
    // y up in the picture, rows down in the image.
    const PictureTransform toPixels{sx, 0.0f, 0.0f, -sy, -view.minX * sx, view.maxY * sy};
    const std::vector<PictureShape>& shapes = picture.shapes();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const PictureShape& shape = shapes[i];
        if (shape.opacity <= 0.0f || (!shape.fill && !shape.outline)) continue;
        // The shape's own transform applies first, then the map to pixels.
        const PictureTransform shapeToPixels = toPixels * shape.transform;
        // The inverse is computed only as a test that the map is usable. A zero determinant is
        // skipped silently; any other failure warns, including a NaN determinant, since NaN
        // compares unequal to zero.
        if (!shapeToPixels.inverse()) {
            // A shape squashed flat by a zero scale covers nothing; one whose
            // transform overflows cannot be drawn.
            if (shapeToPixels.determinant() != 0.0f) warnUnmeasurable(i);
            continue;
        }
        draw(shape, shapeToPixels, i);
    }
    return toImage();
}

// Resets everything to the new size, so nothing from an earlier picture remains. The canvas holds
// four floats for each pixel and starts fully transparent; the coverage and colour buffers hold a
// single row.
void Rasterizer::prepare(int width, int height) {
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0.0f);
    for (CoverageAccumulator* grid : {&fill_, &outline_, &hole_}) grid->reset(width, height);
    for (std::vector<float>* row : {&fillCoverage_, &outlineCoverage_, &holeCoverage_})
        row->assign(static_cast<std::size_t>(width), 0.0f);
    fillColor_.assign(static_cast<std::size_t>(width) * 4, 0.0f);
    outlineColor_.assign(static_cast<std::size_t>(width) * 4, 0.0f);
}

void Rasterizer::draw(const PictureShape& shape, const PictureTransform& shapeToPixels,
                      std::size_t index) {
    const ShapeContours contours = shapeContours(shape, shapeToPixels);
    // All three sets are checked before any is added, so a rejected shape leaves the grids empty
    // for the next one.
    if (!finite(contours.fill) || !finite(contours.outline) || !finite(contours.outlineHole)) {
        warnUnmeasurable(index);
        return;
    }
    fill_.addContours(contours.fill);
    outline_.addContours(contours.outline);
    hole_.addContours(contours.outlineHole);
    std::optional<PaintSampler> fillPaint;
    std::optional<PaintSampler> outlinePaint;
    if (shape.fill) fillPaint.emplace(*shape.fill, shapeToPixels);
    if (shape.outline) outlinePaint.emplace(shape.outline->paint, shapeToPixels);

    // The hole's extent is not needed: it only takes away from outline coverage, so it has no
    // effect where the outline is absent.
    const GridSpan rows = fill_.touchedRows().merged(outline_.touchedRows());
    for (int row = rows.first; row <= rows.last; ++row) {
        const GridSpan columns = fill_.touchedColumns(row).merged(outline_.touchedColumns(row));
        // All three grids are resolved over the same merged span, because compositeRow() reads
        // every coverage row at each column of it.
        fill_.resolveRow(row, columns, fillCoverage_);
        outline_.resolveRow(row, columns, outlineCoverage_);
        hole_.resolveRow(row, columns, holeCoverage_);
        if (columns.empty()) continue;
        if (fillPaint) fillPaint->sampleRow(row, columns, fillColor_);
        if (outlinePaint) outlinePaint->sampleRow(row, columns, outlineColor_);
        compositeRow(row, columns, shape.opacity);
    }
    // Without this the next shape would be drawn with this one's coverage added to its own.
    fill_.clear();
    outline_.clear();
    hole_.clear();
}

void Rasterizer::compositeRow(int row, GridSpan columns, float opacity) {
    float* target =
        pixels_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) * 4;
    // A paint the shape lacks has zero coverage everywhere, so its colour row
    // (whatever an earlier shape left there) never counts.
    for (int x = columns.first; x <= columns.last; ++x) {
        const std::size_t i = static_cast<std::size_t>(x);
        const float fillCover = fillCoverage_[i];
        // The outline is its outer area minus its hole: coverage 1 with a hole of 0.25 leaves
        // 0.75. The clamp keeps a hole that slightly exceeds the outline from giving negative
        // paint.
        const float outlineCover = std::max(0.0f, outlineCoverage_[i] - holeCoverage_[i]);
        if (fillCover <= 0.0f && outlineCover <= 0.0f) continue;
        const float* f = fillColor_.data() + 4 * i;
        const float* o = outlineColor_.data() + 4 * i;
        // The shape on its own (outline over fill), then faded, then over the canvas.
        const float fillWeight = fillCover * (1.0f - o[3] * outlineCover);
        float* d = target + 4 * i;
        // Opacity applies to fill and outline joined, so the fill does not show through the
        // outline as the shape fades. With an opaque outline covering 0.5, an opaque fill covering
        // 1 and opacity 0.5, fillWeight is 0.5, sourceAlpha is 0.5 * (0.5 + 0.5) = 0.5, and half
        // of the canvas is kept.
        const float sourceAlpha = opacity * (o[3] * outlineCover + f[3] * fillWeight);
        const float keep = 1.0f - sourceAlpha;
        // The sampled colours are already multiplied by their alpha, so they are scaled by
        // coverage alone; multiplying by o[3] or f[3] again would darken translucent paint.
        for (int c = 0; c < 3; ++c)
            d[c] = opacity * (o[c] * outlineCover + f[c] * fillWeight) + d[c] * keep;
        d[3] = sourceAlpha + d[3] * keep;
    }
}

Image Rasterizer::toImage() const {
    Image image(width_, height_);
    std::uint8_t* out = image.data();
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    for (std::size_t i = 0; i < count; ++i) {
        const float* p = pixels_.data() + 4 * i;
        const float alpha = p[3];
        // Skipping undrawn pixels also keeps the reciprocal below from dividing by zero.
        if (alpha <= 0.0f) continue;
        const float unpremultiply = 1.0f / alpha;
        // Dividing by alpha recovers the straight colour: a stored 0.25 at alpha 0.5 becomes 0.5,
        // written as 128.
        for (int c = 0; c < 3; ++c) out[4 * i + c] = toByte(p[c] * unpremultiply);
        out[4 * i + 3] = toByte(alpha);
    }
    // Runs on the finished bytes, so a pixel whose alpha rounded down to 0 also takes its
    // neighbours' colour.
    bleedIntoTransparent(image);
    return image;
}

Image rasterize(const VectorPicture& picture, int widthPx, int heightPx, PictureRect view) {
    // A fresh rasteriser for each call allocates its buffers anew; code that draws many pictures
    // can keep one Rasterizer and reuse them.
    return Rasterizer().rasterize(picture, widthPx, heightPx, view);
}

}  // namespace platform
