// Where a frame is drawn, the window or an offscreen picture, seen without
// the renderer underneath: the run's front end draws the scene and its
// overlays through this and never touches the renderer itself.
#pragma once

#include <string_view>

#include "platform/render/Image.h"

namespace platform {

class Scene;

// A line of text on a filled panel in the top-left corner of the frame.
struct TextPanel {
    std::string_view fontFamily;
    int pixelSize = 0;
    // Pixels between the frame's corner and the panel, and around the text.
    int margin = 0;
    Rgba8 background;
    Rgba8 text;
};

class FrameTarget {
  public:
    virtual ~FrameTarget() = default;

    // The scene's world through its camera, then its canvases over it.
    virtual void drawScene(Scene& scene) = 0;
    // `line` as `panel` says, over what is drawn so far. Nothing when the
    // font is missing or the line rasterises to nothing.
    virtual void drawTextPanel(std::string_view line, const TextPanel& panel) = 0;
};

}  // namespace platform
