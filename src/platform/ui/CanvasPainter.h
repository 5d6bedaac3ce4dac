// What widgets draw with: canvas units (y up, lower-left origin) turned into
// the renderer's pixels (y down), plain rectangles, tinted textures, and nested
// clipping to rectangles. One painter draws one frame of the canvases.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Color.h"
#include "platform/ui/Rect.h"

namespace platform {

struct CanvasCaches;
struct Screen;

// The tint that leaves a texture as it is (and keeps software copies fast).
inline constexpr Color kUntinted{1.0f, 1.0f, 1.0f, 1.0f};

class CanvasPainter {
  public:
    // Keeps the renderer's clipping as it was before; restored on destruction.
    // `caches` hold what is made for `renderer` (textures, fonts).
    CanvasPainter(SDL_Renderer* renderer, const Screen& screen, CanvasCaches& caches);
    CanvasPainter(const CanvasPainter&) = delete;
    CanvasPainter& operator=(const CanvasPainter&) = delete;
    ~CanvasPainter();

    SDL_Renderer* renderer() const { return renderer_; }
    CanvasCaches& caches() const { return caches_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Real seconds since the engine started, for blinking carets.
    double realTime = 0.0;

    // Maps this canvas' units to pixels: canvas (0, 0) at `originPx`, `scale`
    // pixels per unit (set per canvas; a screen canvas by default).
    void setMapping(Vec2 originPx, float scale);
    SDL_FRect toPixels(const Rect& r) const;
    // A length in canvas units as whole pixels (rounded).
    int pixels(float units) const;

    void fill(const Rect& r, Color color);
    void fillPixels(const SDL_FRect& r, Color color);
    // Copies `source` (the whole texture when null) of `texture` to `target`,
    // its colour multiplied by `tint`.
    void drawTexture(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target,
                     Color tint);

    // Drawing until the matching popClip() is limited to `r` (and to every
    // clip already pushed).
    void pushClip(const Rect& r);
    void popClip();
    // The current clip in pixels; false when nothing is clipped.
    bool clip(SDL_Rect& out) const;

  private:
    void applyClip();

    SDL_Renderer* renderer_;
    CanvasCaches& caches_;
    float pixelsPerUnit_;
    Vec2 origin_;
    bool hadClip_ = false;
    SDL_Rect previousClip_{};
    std::vector<SDL_Rect> clips_;
};

}  // namespace platform
