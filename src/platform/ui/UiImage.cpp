/*
 * Draws a picture or plain rectangle on the canvas, tinted and partly filled. draw works out the
 * tint, looks up the texture, fits the target rectangle to the picture's shape if asked, then cuts
 * target and source by the same share, so a partial fill crops the picture instead of squeezing
 * it.
 */
#include "platform/ui/UiImage.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasCaches.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

// The largest rectangle of the given width to height inside the box, centred: aspect 1 in a 200 x
// 100 box gives 100 x 100, moved 50 to the right. An empty box or an aspect of zero comes back
// unchanged.
SDL_FRect fitted(const SDL_FRect& box, float aspect) {
    if (aspect <= 0.0f || box.w <= 0.0f || box.h <= 0.0f) return box;
    SDL_FRect r = box;
    if (box.w / box.h > aspect) {
        r.w = box.h * aspect;
        r.x += (box.w - r.w) * 0.5f;
    } else {
        r.h = box.w / aspect;
        r.y += (box.h - r.h) * 0.5f;
    }
    return r;
}

}  // namespace

Color UiImage::drawnColor() const {
    const Button* button = gameObject().getComponent<Button>();
    if (!button) return color;
    const Color t = button->stateTint();
    return {color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a};
}

void UiImage::draw(CanvasPainter& painter) {
    const auto* area = gameObject().getComponent<RectTransform>();
    // NaN reads as empty.
    const float amount = fillAmount > 0.0f ? std::min(fillAmount, 1.0f) : 0.0f;
    if (!area || amount <= 0.0f) return;
    const Color tint = drawnColor();
    if (tint.a <= 0.0f) return;

    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    if (!picture.empty()) {
        texture = painter.caches().pictures.texture(painter.renderer(), picture);
        // A named picture that cannot be had draws nothing; the plain rectangle is for an empty
        // name.
        if (!texture ||
            SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight) != 0) {
            return;
        }
    }

    SDL_FRect target = painter.toPixels(area->rect());
    if (texture && preserveAspect && textureHeight > 0) {
        target = fitted(target, static_cast<float>(textureWidth) / textureHeight);
    }
    SDL_Rect source{0, 0, textureWidth, textureHeight};
    // Screen y runs down, so a fill from the bottom keeps the lower part.
    const float cut = 1.0f - amount;
    if (fillMethod == FillMethod::Horizontal) {
        // The shift uses the full width, so it must come before the width is cut.
        if (fillOrigin == FillOrigin::End) target.x += target.w * cut;
        target.w *= amount;
        const int kept = static_cast<int>(std::lround(textureWidth * amount));
        if (fillOrigin == FillOrigin::End) source.x = textureWidth - kept;
        source.w = kept;
    } else {
        // At 0.25 of a target 100 high, y moves down 75 and the height becomes 25, matched by the
        // last quarter of the texture's rows.
        if (fillOrigin == FillOrigin::Start) target.y += target.h * cut;
        target.h *= amount;
        const int kept = static_cast<int>(std::lround(textureHeight * amount));
        if (fillOrigin == FillOrigin::Start) source.y = textureHeight - kept;
        source.h = kept;
    }

    if (!texture) {
        // A sliver can round to no texture pixels, such as 0.04 of 10, and is then not drawn.
        painter.fillPixels(target, tint);
    } else if (source.w > 0 && source.h > 0) {
        painter.drawTexture(texture, &source, target, tint);
    }
}

void UiImage::describe(Description& out) const {
    out.field("picture", picture);
    out.field("fillAmount", fillAmount);
}

}  // namespace platform
