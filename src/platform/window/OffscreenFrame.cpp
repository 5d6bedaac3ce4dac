#include "platform/window/OffscreenFrame.h"

#include "platform/render/Screenshot.h"
#include "platform/window/RendererFrame.h"

namespace platform {

struct OffscreenFrame::Parts {
    OffscreenTarget target;
    RendererFrame frame;

    Parts(int width, int height) : target(width, height), frame(target.renderer()) {}
};

OffscreenFrame::OffscreenFrame(int width, int height)
    : parts_(std::make_unique<Parts>(width, height)) {}

// The frame goes before the target, handing back its textures while their
// renderer is still there.
OffscreenFrame::~OffscreenFrame() = default;

bool OffscreenFrame::valid() const {
    return parts_->target.valid();
}

FrameTarget& OffscreenFrame::frame() {
    return parts_->frame;
}

bool OffscreenFrame::savePng(const std::filesystem::path& path) {
    return parts_->target.savePng(path);
}

}  // namespace platform
