#include "app/DebugOverlay.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/TextCache.h"

namespace app {

namespace {
constexpr int kFontPixels = 18;
constexpr int kMargin = 8;
constexpr const char* kFont = "DejaVu Sans Mono";
}  // namespace

void DebugOverlay::recordFrame(double realSeconds) {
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

void DebugOverlay::draw(SDL_Renderer* renderer, platform::Engine& engine) const {
    if (!shown_ || !renderer) return;
    const double frame = averageFrameSeconds();
    const std::size_t objects = engine.hasActiveScene() ? engine.scene().objects().size() : 0;
    const int bodies = engine.hasActiveScene() ? engine.physics().bodyCount() : 0;
    char line[160];
    std::snprintf(line, sizeof line, "%.0f fps  %.2f ms  %zu objects  %d bodies  x%.2f",
                  frame > 0.0 ? 1.0 / frame : 0.0, frame * 1000.0, objects, bodies,
                  engine.time().timeScale);
    TTF_Font* font = platform::FontLibrary::shared().font(kFont, kFontPixels);
    if (!font) return;
    const auto text =
        platform::TextCache::shared().get(renderer, font, kFontPixels, line, {255, 255, 255, 255});
    if (!text.texture) return;
    const SDL_Rect panel{kMargin, kMargin, text.width + 2 * kMargin, text.height + kMargin};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 16, 20, 40, 190);
    SDL_RenderFillRect(renderer, &panel);
    const SDL_Rect target{2 * kMargin, kMargin + kMargin / 2, text.width, text.height};
    SDL_RenderCopy(renderer, text.texture, nullptr, &target);
}

}  // namespace app
