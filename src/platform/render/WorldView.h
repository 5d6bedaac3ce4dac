// One frame's view of the world through a camera, handed to every drawable:
// where world points land on screen, the textures and images of named
// pictures, and the batch that collects what they draw.
#pragma once

#include <SDL.h>

#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/DrawBatch.h"
#include "platform/render/Image.h"

namespace platform {

class Camera;
class PictureTextures;

class WorldView {
  public:
    // `camera` must be valid (see Camera::valid); `pictures` are the
    // textures made on `renderer`.
    WorldView(SDL_Renderer* renderer, PictureTextures& pictures, const Camera& camera,
              DrawBatch& batch, double gameTime);

    SDL_FPoint toScreen(Vec2 world) const {
        return {originX_ + (world.x - centre_.x) * scale_,
                originY_ - (world.y - centre_.y) * scale_};
    }
    float pixelsPerUnit() const { return scale_; }
    // The game time of the frame being drawn (trail ages are measured from it).
    double gameTime() const { return gameTime_; }
    DrawBatch& batch() { return batch_; }
    // nullptr (warned once by the library) for an unknown picture.
    SDL_Texture* texture(std::string_view picture) const;
    // The picture itself, for the batch's composite(); nullptr (warned once
    // by the library) for an unknown picture.
    const Image* image(std::string_view picture) const;

  private:
    SDL_Renderer* renderer_;
    PictureTextures& pictures_;
    DrawBatch& batch_;
    double gameTime_;
    Vec2 centre_;
    float scale_;
    float originX_;
    float originY_;
};

}  // namespace platform
