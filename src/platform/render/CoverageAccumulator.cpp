#include "platform/render/CoverageAccumulator.h"

#include <algorithm>
#include <cmath>

namespace platform {

GridSpan GridSpan::merged(GridSpan other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(first, other.first), std::max(last, other.last)};
}

void CoverageAccumulator::reset(int width, int height) {
    if (width == width_ && height == height_) {
        clear();
        return;
    }
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    stride_ = width_ + 2;
    cells_.assign(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_), 0.0f);
    rowCells_.assign(static_cast<std::size_t>(height_), GridSpan{});
    rows_ = {};
}

void CoverageAccumulator::addContours(const ContourSet& contours) {
    for (std::size_t i = 0; i < contours.size(); ++i) {
        const std::span<const Vec2> points = contours.contour(i);
        for (std::size_t j = 0, previous = points.size() - 1; j < points.size(); previous = j++)
            addLine(points[previous], points[j]);
    }
}

void CoverageAccumulator::addLine(Vec2 from, Vec2 to) {
    if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) ||
        !std::isfinite(to.y) || from.y == to.y)
        return;
    if (std::max(from.y, to.y) <= 0.0f || std::min(from.y, to.y) >= static_cast<float>(height_))
        return;
    // Cut where the edge crosses the left or right border so that each piece
    // lies on one side; pieces beyond a border then run along it.
    float cuts[2];
    int cutCount = 0;
    for (const float border : {0.0f, static_cast<float>(width_)}) {
        if ((from.x - border) * (to.x - border) < 0.0f)
            cuts[cutCount++] = (border - from.x) / (to.x - from.x);
    }
    if (cutCount == 2 && cuts[0] > cuts[1]) std::swap(cuts[0], cuts[1]);
    Vec2 start = from;
    for (int i = 0; i < cutCount; ++i) {
        const Vec2 cut = from + (to - from) * cuts[i];
        addInside(start, cut);
        start = cut;
    }
    addInside(start, to);
}

void CoverageAccumulator::addInside(Vec2 from, Vec2 to) {
    const float right = static_cast<float>(width_);
    from.x = std::clamp(from.x, 0.0f, right);
    to.x = std::clamp(to.x, 0.0f, right);
    float sign = 1.0f;
    if (from.y > to.y) {
        std::swap(from, to);
        sign = -1.0f;
    }
    if (from.y == to.y) return;
    const float dxdy = (to.x - from.x) / (to.y - from.y);
    // Clamped before converting: far-off points must not overflow an int.
    const float bottomEdge = static_cast<float>(height_);
    const int rowBegin = static_cast<int>(std::floor(std::clamp(from.y, 0.0f, bottomEdge)));
    const int rowEnd = static_cast<int>(std::ceil(std::clamp(to.y, 0.0f, bottomEdge)));
    for (int row = rowBegin; row < rowEnd; ++row) {
        const float top = std::max(static_cast<float>(row), from.y);
        const float bottom = std::min(static_cast<float>(row + 1), to.y);
        if (bottom <= top) continue;
        const float xa = std::clamp(from.x + (top - from.y) * dxdy, 0.0f, right);
        const float xb = std::clamp(from.x + (bottom - from.y) * dxdy, 0.0f, right);
        addRowSpan(row, xa, xb, (bottom - top) * sign);
    }
}

// `area` is the signed height of the edge piece within the row. The piece
// covers, of each pixel it passes, the part right of it; what it leaves in a
// cell is the change of that covered area from the previous pixel.
void CoverageAccumulator::addRowSpan(int row, float xa, float xb, float area) {
    float* cells =
        cells_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(stride_);
    const float lo = std::min(xa, xb);
    const float hi = std::max(xa, xb);
    const int loCell = static_cast<int>(std::floor(lo));
    const int hiCell = static_cast<int>(std::ceil(hi));
    int lastCell;
    if (hiCell <= loCell + 1) {
        // Within one pixel: it covers the part right of the piece's midpoint.
        const float mid = 0.5f * (xa + xb) - static_cast<float>(loCell);
        cells[loCell] += area * (1.0f - mid);
        cells[loCell + 1] += area * mid;
        lastCell = loCell + 1;
    } else {
        // Across pixels: the covered area grows quadratically through the first
        // and last pixels and linearly through those between.
        const float perColumn = 1.0f / (hi - lo);
        const float loFrac = lo - static_cast<float>(loCell);
        const float hiFrac = hi - static_cast<float>(hiCell - 1);
        const float first = 0.5f * perColumn * (1.0f - loFrac) * (1.0f - loFrac);
        const float tail = 0.5f * perColumn * hiFrac * hiFrac;
        cells[loCell] += area * first;
        if (hiCell == loCell + 2) {
            cells[loCell + 1] += area * (1.0f - first - tail);
        } else {
            const float second = perColumn * (1.5f - loFrac);
            cells[loCell + 1] += area * (second - first);
            for (int c = loCell + 2; c < hiCell - 1; ++c) cells[c] += area * perColumn;
            const float beforeLast = second + static_cast<float>(hiCell - loCell - 3) * perColumn;
            cells[hiCell - 1] += area * (1.0f - beforeLast - tail);
        }
        cells[hiCell] += area * tail;
        lastCell = hiCell;
    }
    GridSpan& span = rowCells_[static_cast<std::size_t>(row)];
    span = span.merged({loCell, lastCell});
    rows_ = rows_.merged({row, row});
}

GridSpan CoverageAccumulator::touchedColumns(int row) const {
    const GridSpan cells = rowCells_[static_cast<std::size_t>(row)];
    if (cells.empty()) return {};
    return {cells.first, std::min(cells.last, width_ - 1)};
}

void CoverageAccumulator::resolveRow(int row, GridSpan columns, std::span<float> coverage) {
    float* cells =
        cells_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(stride_);
    const GridSpan touched = rowCells_[static_cast<std::size_t>(row)];
    float winding = 0.0f;
    int x = columns.first;
    if (!touched.empty()) {
        for (int c = touched.first; c < columns.first && c <= touched.last; ++c)
            winding += cells[c];
        for (; x < touched.first && x <= columns.last; ++x)
            coverage[static_cast<std::size_t>(x)] = 0.0f;
        for (; x <= touched.last && x <= columns.last; ++x) {
            winding += cells[x];
            coverage[static_cast<std::size_t>(x)] = std::min(1.0f, std::fabs(winding));
        }
    }
    // Past the last touched cell every edge has been summed: the winding is
    // back to zero.
    for (; x <= columns.last; ++x) coverage[static_cast<std::size_t>(x)] = 0.0f;
    clearRow(row);
}

void CoverageAccumulator::clearRow(int row) {
    GridSpan& touched = rowCells_[static_cast<std::size_t>(row)];
    if (touched.empty()) return;
    float* cells =
        cells_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(stride_);
    std::fill(cells + touched.first, cells + touched.last + 1, 0.0f);
    touched = {};
}

void CoverageAccumulator::clear() {
    for (int row = rows_.first; row <= rows_.last; ++row) clearRow(row);
    rows_ = {};
}

}  // namespace platform
