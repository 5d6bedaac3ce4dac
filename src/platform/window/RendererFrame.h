// The frame target over an SDL renderer, shared by the window and the
// offscreen picture. Private to the platform: only its .cpp files include it.
#pragma once

#include <SDL.h>

#include "platform/ui/CanvasCaches.h"
#include "platform/window/FrameTarget.h"

namespace platform {

class RendererFrame final : public FrameTarget {
  public:
    // `renderer` may be nullptr (a target that could not be made, or one not
    // made yet): then nothing is drawn. It must outlive this frame, which
    // keeps the textures made on it and destroys them when it goes.
    explicit RendererFrame(SDL_Renderer* renderer);
    RendererFrame(const RendererFrame&) = delete;
    RendererFrame& operator=(const RendererFrame&) = delete;
    ~RendererFrame() override;

    void drawScene(Scene& scene) override;
    void drawTextPanel(std::string_view line, const TextPanel& panel) override;

    // Gives a frame made without a renderer the one it draws on from now on,
    // with the same contract as the constructor's. Fonts opened before stay.
    void attach(SDL_Renderer* renderer);
    // The fonts its texts are cut from; touching nothing of the renderer, they
    // may be opened before one is attached.
    FontLibrary& fonts() { return caches_.fonts; }

  private:
    SDL_Renderer* renderer_;
    CanvasCaches caches_;
};

}  // namespace platform
