/*
 * Recomputes the grid's cell size from the screen's aspect on every update, and shifts the grid
 * sideways on request.
 */
#include "progression/ShopItemFitter.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"

namespace progression {

void ShopItemFitter::update() {
    platform::GridLayout* cells = grid.get();
    const platform::Screen& screen = engine().screen();
    // A screen with no height (a minimised window) has no aspect; the cells keep their size.
    if (!cells || screen.width <= 0 || screen.height <= 0) return;
    const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    // On a 1920 by 1080 screen the aspect is about 1.78, giving cells of about 141 by 187.
    cells->cellSize = {kCellWidth / aspect, kCellHeight / aspect};
}

void ShopItemFitter::setScroll() {
    platform::GridLayout* cells = grid.get();
    auto* rect = cells ? cells->gameObject().getComponent<platform::RectTransform>() : nullptr;
    if (!rect) {
        platform::Log::warning("ShopItemFitter: setScroll with no grid to move; nothing moves");
        return;
    }
    // The step adds up: two calls move the grid by -8000.
    rect->anchoredPosition.x += kScrollStep;
}

}  // namespace progression
