// The drawable area in pixels, which the camera and the canvas fit
// themselves to. The window front end updates it; headless runs keep the
// default.
#pragma once

namespace platform {

struct Screen {
    int width = 1280;
    int height = 720;
    // Width over height; 1 for an empty area, so fitting never divides by zero.
    float aspect() const { return height > 0 ? static_cast<float>(width) / height : 1.0f; }
};

}  // namespace platform
