/*
 * Keeps the latest 60 real frame lengths in a ring and shows their mean, beside the scene's
 * counts, as one line of text. Recording and drawing are separate: recordFrame fills the ring, and
 * draw reads it without changing anything.
 */
#include "app/DebugOverlay.h"

#include <cstdio>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/window/FrameTarget.h"

namespace app {

namespace {
constexpr platform::TextPanel kPanel{.fontFamily = "DejaVu Sans Mono",
                                     .pixelSize = 18,
                                     .margin = 8,
                                     .background = {16, 20, 40, 190},
                                     .text = {255, 255, 255, 255}};
}  // namespace

void DebugOverlay::recordFrame(double realSeconds) {
    // Once the ring is full, next_ points at the oldest length, which this write replaces; after
    // slot 59 it returns to 0.
    frames_[next_] = realSeconds;
    next_ = (next_ + 1) % kWindow;
    if (count_ < kWindow) ++count_;
}

double DebugOverlay::averageFrameSeconds() const {
    if (count_ == 0) return 0.0;
    double sum = 0.0;
    for (std::size_t i = 0; i < count_; ++i) sum += frames_[i];
    return sum / static_cast<double>(count_);
}

void DebugOverlay::draw(platform::FrameTarget& target, platform::Engine& engine) const {
    if (!shown_) return;
    const double frame = averageFrameSeconds();
    const std::size_t objects = engine.hasActiveScene() ? engine.scene().objects().size() : 0;
    const int bodies = engine.hasActiveScene() ? engine.physics().bodyCount() : 0;
    char line[160];
    // The rate is the inverse of the mean: 0.02 s prints as 50 fps and 20.00 ms.
    std::snprintf(line, sizeof line, "%.0f fps  %.2f ms  %zu objects  %d bodies  x%.2f",
                  frame > 0.0 ? 1.0 / frame : 0.0, frame * 1000.0, objects, bodies,
                  engine.time().timeScale);
    target.drawTextPanel(line, kPanel);
}

}  // namespace app
