/*
 * Rewrites the widget's sizeDelta from `size`, and leaves it alone while there is no RectTransform
 * or canvas.
 */
#include "platform/ui/FittedSize.h"

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void FittedSize::apply() {
    auto* rect = gameObject().getComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas) return;
    // At 1600 × 720 on a width-matching canvas, 100 becomes 80 units, which is 160 pixels.
    rect->sizeDelta = size * canvas->unitsPerPointerUnit();
}

void FittedSize::describe(Description& out) const {
    out.field("size", size);
}

}  // namespace platform
