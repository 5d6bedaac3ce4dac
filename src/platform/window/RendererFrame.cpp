#include "platform/window/RendererFrame.h"

#include "platform/render/PictureLibrary.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/CanvasRenderer.h"

namespace platform {

RendererFrame::RendererFrame(SDL_Renderer* renderer)
    : renderer_(renderer), caches_(PictureLibrary::shared()) {}

RendererFrame::~RendererFrame() {
    // This needs the renderer still alive, so the owner must destroy the frame first.
    caches_.releaseTextures();
}

void RendererFrame::attach(SDL_Renderer* renderer) {
    // Nothing was drawn without one, so no texture belongs to another.
    renderer_ = renderer;
}

void RendererFrame::drawScene(Scene& scene) {
    if (!renderer_) return;
    drawWorld(renderer_, caches_.pictures, scene);
    drawCanvas(renderer_, caches_, scene);
}

void RendererFrame::drawTextPanel(std::string_view line, const TextPanel& panel) {
    if (!renderer_) return;
    TTF_Font* font = caches_.fonts.font(panel.fontFamily, panel.pixelSize);
    if (!font) return;
    const auto text = caches_.texts.get(renderer_, font, panel.pixelSize, line, panel.text);
    if (!text.texture) return;
    const int m = panel.margin;
    // With a margin of 8 the panel starts at 8, 8 and the text at 16, 12, leaving 8 pixels at its
    // sides and 4 above and below.
    const SDL_Rect back{m, m, text.width + 2 * m, text.height + m};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, panel.background.r, panel.background.g, panel.background.b,
                           panel.background.a);
    SDL_RenderFillRect(renderer_, &back);
    const SDL_Rect target{2 * m, m + m / 2, text.width, text.height};
    SDL_RenderCopy(renderer_, text.texture, nullptr, &target);
}

}  // namespace platform
