// Exact antialiased coverage of polygons on a pixel grid. Each edge leaves, in
// the cells of every row it crosses, the signed area it adds to the pixels on
// its right; a running sum along the row then gives each pixel's winding area,
// and min(1, |area|) is its coverage under the non-zero rule. Pixels are unit
// squares, pixel (x, y) spanning [x, x + 1] x [y, y + 1]; rows go down.
//
// Use per shape: add its edges, resolve the rows in touchedRows(), then
// clear() before the next shape. Clearing costs only what was touched.
#pragma once

#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/ShapeContours.h"

namespace platform {

// A closed range of rows or columns; empty when first > last.
struct GridSpan {
    int first = 0;
    int last = -1;

    bool empty() const { return first > last; }
    GridSpan merged(GridSpan other) const;
};

class CoverageAccumulator {
  public:
    // Sizes the grid and clears it (cheaply when the size is unchanged).
    void reset(int width, int height);

    // Edges outside the grid are clipped; parts left of it still count, as they
    // decide the winding inside. Edges with a non-finite end are ignored.
    void addContours(const ContourSet& contours);
    void addLine(Vec2 from, Vec2 to);

    GridSpan touchedRows() const { return rows_; }
    // The columns of `row` whose coverage may be non-zero.
    GridSpan touchedColumns(int row) const;

    // Writes the coverage of the columns in `columns` (inside the grid) of
    // `row` to the same indices of `coverage`, which must be `width` long, and
    // clears the row.
    void resolveRow(int row, GridSpan columns, std::span<float> coverage);

    // Forgets all edges added since the last clear.
    void clear();

  private:
    void addInside(Vec2 from, Vec2 to);
    void addRowSpan(int row, float xa, float xb, float area);
    void clearRow(int row);

    int width_ = 0;
    int height_ = 0;
    // Two cells past the last column catch the area of edges on or right of
    // the grid's right border, so every row still sums to zero.
    int stride_ = 0;
    std::vector<float> cells_;
    std::vector<GridSpan> rowCells_;
    GridSpan rows_;
};

}  // namespace platform
