#include "platform/render/Image.h"

#include <SDL.h>

#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/PngFile.h"

namespace platform {

Image::Image(int width, int height) {
    // On refusal both sides stay 0, so contains() then rejects every position.
    if (width < 1 || height < 1 || width > maxSide || height > maxSide) {
        Log::warning("Image: size " + std::to_string(width) + "x" + std::to_string(height) +
                     " outside 1.." + std::to_string(maxSide) + "; image left empty");
        return;
    }
    width_ = width;
    height_ = height;
    // Zero bytes are transparent black. The largest size, 4096 by 4096, takes 67,108,864 bytes.
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

Rgba8 Image::pixel(int x, int y) const {
    // Has to precede offset(), where a negative coordinate would wrap to a huge index. In an image
    // 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    if (!contains(x, y)) {
        Log::warning("Image: pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                     ") read outside the image");
        return {};
    }
    const std::uint8_t* p = pixels_.data() + offset(x, y);
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Rgba8 color) {
    if (!contains(x, y)) {
        Log::warning("Image: pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                     ") written outside the image; ignored");
        return;
    }
    std::uint8_t* p = pixels_.data() + offset(x, y);
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

bool Image::savePng(const std::string& path) const {
    if (empty()) {
        Log::error("Image: cannot save an empty image to " + path);
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::error(std::string("Image: no surface for saving: ") + SDL_GetError());
        return false;
    }
    // The surface may pad its rows, so copy row by row.
    const auto* source = pixels_.data();
    auto* target = static_cast<std::uint8_t*>(surface->pixels);
    for (int row = 0; row < height_; ++row)
        std::memcpy(
            target + static_cast<std::size_t>(row) * static_cast<std::size_t>(surface->pitch),
            source + static_cast<std::size_t>(row) * static_cast<std::size_t>(pitch()),
            static_cast<std::size_t>(pitch()));
    std::string error;
    const bool saved = writePng(surface, path, error);
    if (!saved) Log::error("Image: cannot save " + path + ": " + error);
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace platform
