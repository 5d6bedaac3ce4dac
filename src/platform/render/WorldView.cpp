/*
 * Reads the camera's centre and scale and half the screen size once, so every point mapped through
 * one view uses the same figures, and forwards picture lookups to the texture store or the shared
 * library.
 */
#include "platform/render/WorldView.h"

#include "platform/core/Component.h"
#include "platform/core/Services.h"
#include "platform/render/Camera.h"
#include "platform/render/PictureLibrary.h"
#include "platform/render/PictureTextures.h"
#include "platform/render/Screen.h"

namespace platform {

// On an 800 by 600 screen the origin is (400, 300), which is where toScreen() puts the camera's
// centre.
WorldView::WorldView(SDL_Renderer* renderer, PictureTextures& pictures, const Camera& camera,
                     DrawBatch& batch, double gameTime)
    : renderer_(renderer),
      pictures_(pictures),
      batch_(batch),
      gameTime_(gameTime),
      centre_(camera.drawnCentre()),
      scale_(camera.pixelsPerUnit()),
      originX_(static_cast<float>(camera.services().get<Screen>().width) * 0.5f),
      originY_(static_cast<float>(camera.services().get<Screen>().height) * 0.5f) {}

SDL_Texture* WorldView::texture(std::string_view picture) const {
    return pictures_.texture(renderer_, picture);
}

const Image* WorldView::image(std::string_view picture) const {
    return PictureLibrary::shared().image(picture);
}

}  // namespace platform
