/*
 * Queues quads and strips as indexed triangles that share one texture, and hands them to SDL in
 * one call when the texture changes or something other than geometry has to be drawn. Pictures go
 * out at once, through SDL or straight into the pixels, but only after flush() has emptied the
 * queue, which keeps everything in the order given. A clear may be held in pendingFill_ until the
 * next draw. begin() has to run before each frame's draws and flush() after them, or the last
 * geometry stays undrawn.
 */
#include "platform/render/DrawBatch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/SurfaceRegistry.h"

namespace platform {

namespace {

Uint8 toByte(float channel) {
    // Rounds to the nearest byte, halves upward: 0.5 becomes 127.5 and so 128.
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Tests the bounding box of the corners, so a turned quad may be kept though it misses the area.
// Touching an edge counts as outside: a quad spanning x from -10 to 0 is dropped.
bool outside(const std::array<SDL_FPoint, 4>& p, float width, float height) {
    const auto [minX, maxX] = std::minmax({p[0].x, p[1].x, p[2].x, p[3].x});
    const auto [minY, maxY] = std::minmax({p[0].y, p[1].y, p[2].y, p[3].y});
    return maxX <= 0.0f || maxY <= 0.0f || minX >= width || minY >= height;
}

// Direct writes land where SDL would draw only if the renderer puts its
// coordinates on the surface's pixels unchanged.
bool mapsOneToOne(SDL_Renderer* renderer, const SDL_Surface& surface) {
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    float scaleX = 0.0f;
    float scaleY = 0.0f;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    return viewport.x == 0 && viewport.y == 0 && viewport.w == surface.w &&
           viewport.h == surface.h && scaleX == 1.0f && scaleY == 1.0f &&
           !SDL_RenderIsClipEnabled(renderer);
}

}  // namespace

SDL_Color toSdlColor(Color color) {
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

// Geometry or a clear left over from the previous frame is discarded here, not drawn.
// reportedFailure_ is kept, so a failure is not logged anew each frame.
void DrawBatch::begin(SDL_Renderer* renderer, int widthPx, int heightPx) {
    vertices_.clear();
    indices_.clear();
    renderer_ = renderer;
    texture_ = nullptr;
    width_ = static_cast<float>(widthPx);
    height_ = static_cast<float>(heightPx);
    stripPairs_ = 0;
    pendingFill_.reset();
    SDL_Surface* surface = renderer ? SurfaceRegistry::surfaceOf(renderer) : nullptr;
    if (surface != nullptr && !mapsOneToOne(renderer, *surface)) surface = nullptr;
    composites_ = compositor_.setTarget(surface);
    compositor_.showAllRows();
}

void DrawBatch::composite(const Image& picture, const QuadPlacement& placement, SDL_Color tint) {
    if (!composites_ || tint.a == 0) return;
    // Has to be asked before flush(), which would write the fill this picture makes needless.
    if (pendingFill_ && compositor_.coversOpaquely(picture, placement, tint)) pendingFill_.reset();
    // A renderer that batches holds back what it was given until flushed;
    // that must reach the pixels before anything is written over it.
    flush();
    SDL_RenderFlush(renderer_);
    compositor_.draw(picture, placement, tint);
}

bool DrawBatch::coversRows(const Image& picture, const QuadPlacement& placement, SDL_Color tint,
                           int& first, int& end) const {
    return composites_ && compositor_.coversRowsOpaquely(picture, placement, tint, first, end);
}

void DrawBatch::clear(SDL_Color color) {
    // Draws what was queued before the clear, and also writes out an earlier clear that is still
    // put off.
    flush();
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    if (!composites_) {
        SDL_RenderClear(renderer_);
        return;
    }
    // Whatever a batching renderer still holds would land on top of the fill.
    SDL_RenderFlush(renderer_);
    pendingFill_ = color;
}

void DrawBatch::fillIfPending() {
    if (!pendingFill_) return;
    compositor_.fill(*pendingFill_);
    pendingFill_.reset();
}

// Logs only the first failure in the batch's life, whichever kind it is; a failed picture also
// silences later geometry failures.
void DrawBatch::reportFailure(const char* what) {
    if (reportedFailure_) return;
    reportedFailure_ = true;
    Log::error(std::string("DrawBatch: SDL could not draw ") + what + ": " + SDL_GetError());
}

void DrawBatch::use(SDL_Texture* texture) {
    if (texture != texture_) {
        // Has to come before texture_ changes, because flush() draws the queued vertices with the
        // old one.
        flush();
        texture_ = texture;
    }
}

void DrawBatch::copy(SDL_Texture* texture, SDL_FPoint centre, SDL_FPoint size,
                     float clockwiseDegrees, SDL_RendererFlip flip, SDL_Color color) {
    // However it is turned, the picture stays within this radius.
    const float reach = 0.5f * std::hypot(size.x, size.y);
    // Half the diagonal: a 30 by 40 picture reaches 25 pixels, so it is dropped once its centre is
    // at x = -25. Returning before flush() keeps an unseen picture from splitting the batch.
    if (color.a == 0 || texture == nullptr || centre.x + reach <= 0.0f ||
        centre.y + reach <= 0.0f || centre.x - reach >= width_ || centre.y - reach >= height_) {
        return;
    }
    flush();
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    const SDL_FRect box{centre.x - 0.5f * size.x, centre.y - 0.5f * size.y, size.x, size.y};
    // The first null takes the whole texture; the second turns it about the middle of the box,
    // which is `centre`.
    if (SDL_RenderCopyExF(renderer_, texture, nullptr, &box, clockwiseDegrees, nullptr, flip) !=
        0) {
        reportFailure("a picture");
    }
}

void DrawBatch::addQuad(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& corners,
                        const std::array<SDL_FPoint, 4>& texCoords, SDL_Color color) {
    if (color.a == 0 || outside(corners, width_, height_)) return;
    fillIfPending();
    use(texture);
    // Keeps a following addStripPair() from joining its points to this quad's corners.
    stripPairs_ = 0;
    const int base = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < 4; ++i) vertices_.push_back({corners[i], color, texCoords[i]});
    // Two triangles sharing the diagonal from corner 0 to corner 2. With 4 vertices already
    // queued, the indices are 4, 5, 6 and 4, 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void DrawBatch::startStrip(SDL_Texture* texture) {
    fillIfPending();
    use(texture);
    stripPairs_ = 0;
}

void DrawBatch::addStripPair(SDL_FPoint left, SDL_FPoint right, SDL_Color color) {
    const int base = static_cast<int>(vertices_.size());
    vertices_.push_back({left, color, {0.0f, 0.5f}});
    vertices_.push_back({right, color, {1.0f, 0.5f}});
    if (stripPairs_ > 0) {
        // Negative offsets reach back to the previous pair. For the second pair of a strip
        // starting at vertex 0, base is 2 and the triangles are 0, 1, 2 and 1, 3, 2.
        for (int i : {-2, -1, 0, -1, 1, 0}) indices_.push_back(base + i);
    }
    ++stripPairs_;
}

void DrawBatch::flush() {
    fillIfPending();
    if (renderer_ != nullptr && !indices_.empty()) {
        if (SDL_RenderGeometry(renderer_, texture_, vertices_.data(),
                               static_cast<int>(vertices_.size()), indices_.data(),
                               static_cast<int>(indices_.size())) != 0) {
            reportFailure("geometry");
        }
    }
    // Emptied even when SDL failed or a lone strip pair gave no triangles. The pair count goes
    // back to zero with them, since the next pair could no longer index the one before.
    vertices_.clear();
    indices_.clear();
    stripPairs_ = 0;
}

}  // namespace platform
