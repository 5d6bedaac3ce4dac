#include "platform/window/RendererFrame.h"

#include "platform/render/PictureLibrary.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/FontLibrary.h"

namespace platform {

RendererFrame::RendererFrame(SDL_Renderer* renderer)
    : renderer_(renderer), pictures_(PictureLibrary::shared()) {}

RendererFrame::~RendererFrame() {
    pictures_.releaseTextures();
    texts_.releaseTextures();
}

void RendererFrame::drawScene(Scene& scene) {
    if (!renderer_) return;
    drawWorld(renderer_, pictures_, scene);
    drawCanvas(renderer_, pictures_, texts_, scene);
}

void RendererFrame::drawTextPanel(std::string_view line, const TextPanel& panel) {
    if (!renderer_) return;
    TTF_Font* font = FontLibrary::shared().font(panel.fontFamily, panel.pixelSize);
    if (!font) return;
    const auto text = texts_.get(renderer_, font, panel.pixelSize, line, panel.text);
    if (!text.texture) return;
    const int m = panel.margin;
    const SDL_Rect back{m, m, text.width + 2 * m, text.height + m};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, panel.background.r, panel.background.g, panel.background.b,
                           panel.background.a);
    SDL_RenderFillRect(renderer_, &back);
    const SDL_Rect target{2 * m, m + m / 2, text.width, text.height};
    SDL_RenderCopy(renderer_, text.texture, nullptr, &target);
}

}  // namespace platform
