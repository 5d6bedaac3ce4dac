// Sends what the world draws to SDL in order, as cheaply as the renderer
// allows: quads and strips are collected into as few SDL_RenderGeometry
// calls as texture changes permit, and pictures drawn whole go through
// SDL_RenderCopyExF, which the software renderer draws several times faster
// than turned geometry. On a renderer whose surface is in the
// SurfaceRegistry, pictures are instead composited straight into the pixels
// (see composite), in order with what still goes through SDL. Keeps its
// buffers from frame to frame, so a steady scene stops allocating after its
// first frames.
#pragma once

#include <SDL.h>

#include <array>
#include <optional>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/SoftwareCompositor.h"

namespace platform {

// 0..1 channels to bytes, rounded; values outside 0..1 are clamped.
SDL_Color toSdlColor(Color color);

class DrawBatch {
  public:
    // Starts a frame on `renderer`, whose drawing area is widthPx × heightPx
    // (anything wholly outside it is dropped). The frame composites when the
    // renderer's surface is registered and the renderer maps its drawing
    // one to one onto it (no viewport, scale or clip).
    void begin(SDL_Renderer* renderer, int widthPx, int heightPx);

    // True when this frame's pictures should go through composite(): far
    // cheaper there than through copy() or textured addQuad(), which still
    // work.
    bool composites() const { return composites_; }
    // The drawing area's width in pixels, as given to begin().
    float width() const { return width_; }
    // Writes `picture` into the renderer's surface at `placement`, tinted,
    // after everything handed over before it has been drawn. Draws nothing
    // unless composites().
    void composite(const Image& picture, const QuadPlacement& placement, SDL_Color tint);

    // See SoftwareCompositor::coversRowsOpaquely; false unless composites().
    bool coversRows(const Image& picture, const QuadPlacement& placement, SDL_Color tint,
                    int& first, int& end) const;
    // Composites and clears leave rows [first, end) alone until
    // showAllRows(), which must come before the draw that covers them.
    void hideRows(int first, int end) { compositor_.hideRows(first, end); }
    void showAllRows() { compositor_.showAllRows(); }

    // Sets the renderer's draw colour to `color` and fills the whole target
    // with it, as SDL_RenderClear does. Compositing, the fill is written
    // here: SDL's own clear streams past the cache, so every pixel the
    // pictures then blend over would first be fetched from memory. It is
    // also put off until the next draw or flush(), and dropped when that
    // draw is a composite() whose picture covers every pixel opaquely (the
    // sky behind everything), which would overwrite the whole fill anyway.
    void clear(SDL_Color color);

    // The whole texture, `size` pixels across before turning, centred on
    // `centre` and turned `clockwiseDegrees` on screen, mirrored as `flip`
    // says and multiplied by `color`.
    void copy(SDL_Texture* texture, SDL_FPoint centre, SDL_FPoint size, float clockwiseDegrees,
              SDL_RendererFlip flip, SDL_Color color);

    // Corners and texture coordinates in the same order around the quad.
    // A null texture draws the quad in plain colour.
    void addQuad(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& corners,
                 const std::array<SDL_FPoint, 4>& texCoords, SDL_Color color);

    // A strip is given as pairs of points across it, in order along it; each
    // pair after the first closes two triangles with the previous pair.
    void startStrip(SDL_Texture* texture);
    void addStripPair(SDL_FPoint left, SDL_FPoint right, SDL_Color color);

    // Sends the collected geometry and any clear still put off. Also call
    // it at the end of a frame.
    void flush();

  private:
    void use(SDL_Texture* texture);
    void fillIfPending();
    void reportFailure(const char* what);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    float width_ = 0.0f;
    float height_ = 0.0f;
    int stripPairs_ = 0;
    bool reportedFailure_ = false;
    bool composites_ = false;
    // The colour of a clear not yet written (compositing only).
    std::optional<SDL_Color> pendingFill_;
    SoftwareCompositor compositor_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform
