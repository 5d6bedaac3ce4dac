// Pictures of what a renderer drew: PNG files of its output, and an
// offscreen target (a software renderer drawing into memory) for headless
// runs and for tests that look at pixels. Needs no display. The target's
// surface is known to the SurfaceRegistry, so the world draws its pictures
// straight into it.
#pragma once

#include <filesystem>

#include "platform/render/Image.h"
#include "platform/render/PictureLibrary.h"
#include "platform/render/PictureTextures.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

// Writes the renderer's whole output as an RGBA PNG. False, with an error
// logged, when the pixels cannot be read or the file cannot be written.
bool saveRendererPng(SDL_Renderer* renderer, const std::filesystem::path& path);

class OffscreenTarget {
  public:
    // Largest side accepted, as for images.
    static constexpr int maxSide = Image::maxSide;

    // A side outside 1..maxSide, or SDL refusing, logs an error and leaves
    // the target without a renderer.
    OffscreenTarget(int width, int height);
    // Drops its picture textures before the renderer goes.
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool valid() const { return renderer_ != nullptr; }
    // nullptr when not valid.
    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The game's pictures as textures on this renderer, for drawing the world.
    PictureTextures& pictures() { return pictures_; }

    // Carries out everything drawn so far.
    void flush();
    bool savePng(const std::filesystem::path& path);
    // What is drawn at a pixel (flushing first). Outside the target, or
    // without a renderer: a warning and transparent black.
    Rgba8 pixel(int x, int y);

  private:
    int width_ = 0;
    int height_ = 0;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    PictureTextures pictures_{PictureLibrary::shared()};
};

}  // namespace platform
