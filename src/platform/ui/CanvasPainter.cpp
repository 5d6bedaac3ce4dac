/*
 * Turns drawing in canvas units into SDL render calls. Rectangles in units pass through toPixels,
 * which uses the origin and scale last given to setMapping, so the mapping must be set before a
 * canvas' widgets draw. Clips are kept on a stack in pixels, each already cut by those below it,
 * and applyClip hands the current one to SDL after each push or pop.
 */
#include "platform/ui/CanvasPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"

namespace platform {

namespace {

Uint8 channel(float v) {
    // Clamping first keeps the cast in range: 1.2 becomes 255, not 306, which a Uint8 can't hold;
    // 0.75 gives 191.
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w);
    const int y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that don't meet give a negative difference, held at 0 to make an empty clip.
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

}  // namespace

CanvasPainter::CanvasPainter(SDL_Renderer* renderer, const Screen& screen, CanvasCaches& caches)
    : renderer_(renderer),
      caches_(caches),
      pixelsPerUnit_(Canvas::fitScale(screen)),
      origin_{0.0f, static_cast<float>(screen.height)} {
    // The clip set before this painter is the outermost limit: pushed clips are cut by it, and the
    // destructor puts it back even if some are still pushed.
    hadClip_ = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    if (hadClip_) SDL_RenderGetClipRect(renderer_, &previousClip_);
}

CanvasPainter::~CanvasPainter() {
    SDL_RenderSetClipRect(renderer_, hadClip_ ? &previousClip_ : nullptr);
}

void CanvasPainter::setMapping(Vec2 originPx, float scale) {
    origin_ = originPx;
    pixelsPerUnit_ = scale;
}

SDL_FRect CanvasPainter::toPixels(const Rect& r) const {
    // SDL takes the top-left corner, which is max.y once y is flipped.
    return {origin_.x + r.min.x * pixelsPerUnit_, origin_.y - r.max.y * pixelsPerUnit_,
            r.width() * pixelsPerUnit_, r.height() * pixelsPerUnit_};
}

int CanvasPainter::pixels(float units) const {
    return static_cast<int>(std::lround(units * pixelsPerUnit_));
}

void CanvasPainter::fill(const Rect& r, Color color) {
    fillPixels(toPixels(r), color);
}

void CanvasPainter::fillPixels(const SDL_FRect& r, Color color) {
    if (color.a <= 0.0f || r.w <= 0.0f || r.h <= 0.0f) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, channel(color.r), channel(color.g), channel(color.b),
                           channel(color.a));
    SDL_RenderFillRectF(renderer_, &r);
}

void CanvasPainter::drawTexture(SDL_Texture* texture, const SDL_Rect* source,
                                const SDL_FRect& target, Color tint) {
    if (!texture || tint.a <= 0.0f || target.w <= 0.0f || target.h <= 0.0f) return;
    // Both mods stay on the texture after the copy, so each draw sets them again, even to white;
    // otherwise it would keep the last tint.
    SDL_SetTextureColorMod(texture, channel(tint.r), channel(tint.g), channel(tint.b));
    SDL_SetTextureAlphaMod(texture, channel(tint.a));
    SDL_RenderCopyF(renderer_, texture, source, &target);
}

void CanvasPainter::pushClip(const Rect& r) {
    const SDL_FRect f = toPixels(r);
    // Rounded outwards so that partly covered pixels still show: 10.4 to 20.2 becomes 10 to 21.
    const int x0 = static_cast<int>(std::floor(f.x));
    const int y0 = static_cast<int>(std::floor(f.y));
    const int x1 = static_cast<int>(std::ceil(f.x + f.w));
    const int y1 = static_cast<int>(std::ceil(f.y + f.h));
    SDL_Rect pixels{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    if (!clips_.empty()) {
        // The top entry is already the overlap of all below it, so cutting by it alone is enough.
        pixels = intersect(pixels, clips_.back());
    } else if (hadClip_) {
        pixels = intersect(pixels, previousClip_);
    }
    clips_.push_back(pixels);
    applyClip();
}

void CanvasPainter::popClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    applyClip();
}

bool CanvasPainter::clip(SDL_Rect& out) const {
    if (!clips_.empty()) {
        out = clips_.back();
        return true;
    }
    if (hadClip_) out = previousClip_;
    return hadClip_;
}

void CanvasPainter::applyClip() {
    SDL_Rect current{};
    const bool clipped = clip(current);
    // SDL reads an empty rectangle as "no clipping"; a clip with no area must
    // still hide everything, so it becomes one pixel outside the target.
    if (clipped && (current.w == 0 || current.h == 0)) current = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, clipped ? &current : nullptr);
}

}  // namespace platform
