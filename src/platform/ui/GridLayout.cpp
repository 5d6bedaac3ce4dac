/*
 * Places the active children of an object in equal cells, row by row. Each pass collects the
 * children, settles the column count, optionally resizes the own rectangle, then writes every
 * cell's anchors, size and position. Nothing is kept between passes, so changed children or
 * settings take effect on the next one.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

int GridLayout::columnCount() const {
    if (columns > 0) return columns;
    const auto* own = gameObject().getComponent<RectTransform>();
    if (!own) return 1;
    // N cells need only N - 1 gaps, so one gap is added before dividing by cell plus gap: width
    // 320, no padding, cells of 100 and gaps of 10 give 330 / 110 = 3 columns.
    const float room = own->rect().width() - padding.left - padding.right + spacing.x;
    const float step = cellSize.x + spacing.x;
    if (step <= 0.0f) return 1;
    return std::max(1, static_cast<int>(std::floor(room / step)));
}

void GridLayout::layout() {
    auto* own = gameObject().getComponent<RectTransform>();
    if (!own) return;
    std::vector<RectTransform*> cells;
    for (const GameObject* child : gameObject().children()) {
        if (!child->activeSelf() || child->destroyed()) continue;
        if (auto* r = child->getComponent<RectTransform>()) cells.push_back(r);
    }
    // The resize below changes the width only when the column count is fixed, so this count still
    // holds when the cells are placed.
    const int perRow = columnCount();

    if (resizeToContent) {
        const int count = static_cast<int>(cells.size());
        // Rounds up: 7 cells at 3 per row give (7 + 2) / 3 = 3 rows.
        const int rows = (count + perRow - 1) / perRow;
        const auto extent = [](int n, float cell, float gap) {
            return n > 0 ? n * cell + (n - 1) * gap : 0.0f;
        };
        const Vec2 span = own->parentRect().size();
        const float height = padding.top + padding.bottom + extent(rows, cellSize.y, spacing.y);
        // The size delta comes on top of what the anchors span in the parent, so that share is
        // subtracted: a height of 320 in a parent of 600 with anchors 0 to 1 gives -280.
        own->sizeDelta.y = height - span.y * (own->anchorMax.y - own->anchorMin.y);
        if (columns > 0) {
            const float width =
                padding.left + padding.right + extent(columns, cellSize.x, spacing.x);
            own->sizeDelta.x = width - span.x * (own->anchorMax.x - own->anchorMin.x);
        }
    }

    for (std::size_t i = 0; i < cells.size(); ++i) {
        RectTransform& cell = *cells[i];
        const int column = static_cast<int>(i) % perRow;
        const int row = static_cast<int>(i) / perRow;
        cell.anchorMin = cell.anchorMax = {0.0f, 1.0f};
        cell.sizeDelta = cellSize;
        // The position is that of the cell's pivot, with y negative going down from the top edge.
        // Without padding, column 1 of 100 wide cells with gaps of 10 and a centred pivot lands at
        // x = 110 + 50 = 160.
        cell.anchoredPosition = {
            padding.left + column * (cellSize.x + spacing.x) + cell.pivot.x * cellSize.x,
            -(padding.top + row * (cellSize.y + spacing.y)) - (1.0f - cell.pivot.y) * cellSize.y};
    }
}

void GridLayout::describe(Description& out) const {
    out.field("cellSize", cellSize);
    out.field("spacing", spacing);
    out.field("columns", columns);
}

}  // namespace platform
