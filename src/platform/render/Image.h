// An RGBA picture in memory, 8 bits a channel, rows top-down, with straight
// (not premultiplied) alpha: bytes R, G, B, A per pixel, the layout the
// renderer's textures (blended by straight alpha) and PNG files take without
// conversion.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Rgba8&) const = default;
};

class Image {
  public:
    // No side may exceed this: it is the texture size phones can be relied on
    // to accept, and it keeps a mistaken size from exhausting memory.
    static constexpr int maxSide = 4096;

    Image() = default;
    // Fully transparent. A side below 1 or above maxSide logs a warning and
    // gives an empty image.
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    // Bytes from one row to the next.
    int pitch() const { return width_ * 4; }
    const std::uint8_t* data() const { return pixels_.data(); }
    std::uint8_t* data() { return pixels_.data(); }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Outside the image: logs a warning and reads transparent black.
    Rgba8 pixel(int x, int y) const;
    // Outside the image: logs a warning and writes nothing.
    void setPixel(int x, int y, Rgba8 color);

    // Writes a PNG file. False, with an error logged, when the
    // image is empty or the file cannot be written.
    bool savePng(const std::string& path) const;

  private:
    std::size_t offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)) *
               4;
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace platform
