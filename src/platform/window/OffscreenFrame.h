// A frame drawn into memory by the software renderer, for runs without a
// window that still save a picture of their last frame. Needs no display.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/window/FrameTarget.h"

namespace platform {

class OffscreenFrame {
  public:
    // A side outside 1..Image::maxSide, or a renderer that cannot be made,
    // logs an error and leaves the frame invalid: it then draws nothing.
    OffscreenFrame(int width, int height);
    // Drops the canvas's textures before the renderer they belong to goes.
    ~OffscreenFrame();
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    bool valid() const;
    FrameTarget& frame();
    // Everything drawn so far as a PNG. False, with an error logged, when the
    // frame is invalid or the file cannot be written.
    bool savePng(const std::filesystem::path& path);

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace platform
