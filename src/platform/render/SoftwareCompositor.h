// Draws pictures straight into the pixels of an ARGB8888 surface on the CPU:
// each picture lands on any parallelogram of the screen (turned, stretched,
// mirrored), sampled at the nearest texel, multiplied by a tint and blended
// "over" what is there, as SDL_BLENDMODE_BLEND does. Exists because SDL's
// software renderer turns a temporary copy of the picture for every turned
// or tinted draw; this writes each covered pixel once. Clips to the surface;
// allocates nothing.
#pragma once

#include <SDL.h>

#include "platform/render/Image.h"

namespace platform {

// Where a picture lands on screen, in pixels with y down: the point its
// top-left corner goes to, the step from there to its top-right corner, and
// the step from there to its bottom-left corner. A step pointing the other
// way mirrors the picture.
struct QuadPlacement {
    SDL_FPoint origin{0.0f, 0.0f};
    SDL_FPoint across{0.0f, 0.0f};
    SDL_FPoint down{0.0f, 0.0f};
};

class SoftwareCompositor {
  public:
    // True for the surfaces this can draw into: ARGB8888 pixels that can be
    // written without locking, or XRGB8888 ones (a window's), whose fourth
    // byte the screen ignores: no colour drawn depends on what it holds.
    static bool accepts(const SDL_Surface* surface);

    // Draws into `surface` from now on, which must outlive the drawing.
    // nullptr detaches; a surface that is not accepted logs an error and
    // detaches too. False without a target afterwards.
    bool setTarget(SDL_Surface* surface);
    bool hasTarget() const { return pixels_ != nullptr; }

    // Covers the pixels whose centres lie inside the placement with the
    // picture's nearest texel times `tint`, blended over them with the
    // product of both alphas:
    //     colour = src * a + dst * (1 - a),  alpha = a + dstAlpha * (1 - a).
    // Nothing happens without a target, for an empty picture, a transparent
    // tint or a placement of no area; a placement that is not finite draws
    // nothing and logs one warning per compositor.
    void draw(const Image& picture, const QuadPlacement& placement, SDL_Color tint);

    // True when draw() with these arguments would set every pixel of the
    // target to a value that does not depend on what was there: the
    // picture is upright, covers the whole target, every texel it samples
    // is opaque and the tint is opaque. False without a target. Lets a
    // clear under such a picture be skipped.
    bool coversOpaquely(const Image& picture, const QuadPlacement& placement, SDL_Color tint) const;

    // True when draw() with these arguments would set every pixel of rows
    // [first, end) of the target to values that do not depend on what was
    // there: the picture is upright, spans the whole width there, and every
    // texel those rows sample is opaque, as is the tint. The first such run
    // of rows; false without a target or when no row is covered so. Lets
    // what is drawn earlier leave those rows alone.
    bool coversRowsOpaquely(const Image& picture, const QuadPlacement& placement, SDL_Color tint,
                            int& first, int& end) const;

    // draw() and fill() leave rows [first, end) as they are until
    // showAllRows(): what a picture drawn later covers opaquely (see
    // coversRowsOpaquely) need not be drawn first. An empty range hides
    // nothing.
    void hideRows(int first, int end);
    void showAllRows() { hiddenFirst_ = hiddenEnd_ = 0; }

    // Sets every pixel to `color` as it is, alpha included, like
    // SDL_RenderClear. Nothing happens without a target.
    void fill(SDL_Color color);

  private:
    Uint32* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    // In pixels, not bytes.
    int pitch_ = 0;
    bool warnedPlacement_ = false;
    // The rows draw() and fill() leave be.
    int hiddenFirst_ = 0;
    int hiddenEnd_ = 0;
};

}  // namespace platform
