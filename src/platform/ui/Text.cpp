/*
 * Draws a label by rasterising its text in pixels and placing the texture in the widget's
 * rectangle. It also records the block's height in canvas units, which a ScrollView can read to
 * size its content.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextDrawing.h"

namespace platform {

void Text::draw(CanvasPainter& painter) {
    // Nothing drawn leaves drawnHeight at its last value.
    if (text.empty() || color.a <= 0.0f) return;
    const auto* area = gameObject().getComponent<RectTransform>();
    if (!area) return;
    const CanvasFont font = canvasFont(painter, family(), fontSize, text);
    if (!font) return;
    const SDL_FRect box = painter.toPixels(area->rect());
    // At least 1, since 0 means no wrapping.
    const int wrapWidth = wrap ? std::max(1, static_cast<int>(std::floor(box.w))) : 0;
    const TextTexture block = rasteriseText(painter, font, text, color, wrapWidth, alignment);
    // A block of 90 pixels at 1.5 pixels per unit is 60 units high.
    if (painter.pixelsPerUnit() > 0.0f) drawnHeight = block.height / painter.pixelsPerUnit();
    painter.drawTexture(block.texture, nullptr,
                        placeText(block.width, block.height, box, alignment), kUntinted);
}

void Text::describe(Description& out) const {
    out.field("text", text);
    out.field("fontFamily", fontFamily);
    out.field("fontSize", fontSize);
}

}  // namespace platform
