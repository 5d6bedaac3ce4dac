// Draws one named picture in the world: centred on its object, turned by the
// object's rotation, sized by `size` times the object's scale, tinted by
// `color`. Sprites with a higher sortingOrder are drawn over lower ones;
// equal orders keep creation order.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Color.h"
#include "platform/render/WorldDrawable.h"

namespace platform {

class SpriteRenderer : public Component, public WorldDrawable {
  public:
    SKYLULL_COMPONENT(SpriteRenderer)

    // A name in the PictureLibrary; empty draws nothing.
    std::string picture;
    // Multiplies the picture's colour; its alpha fades the whole sprite.
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    // World units at scale 1.
    Vec2 size{1.0f, 1.0f};
    // Hides the sprite without hiding its object.
    bool enabled = true;

    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string pictureName, Vec2 drawSize = {1.0f, 1.0f})
        : picture(std::move(pictureName)), size(drawSize) {}

    int drawOrder() const override { return sortingOrder; }
    bool drawable() const override;
    void draw(WorldView& view) override;
    bool coversRows(WorldView& view, int& first, int& end) override;

    void describe(Description& out) const override;

  protected:
    void onAttach() override;
    void onDetach() override;
};

}  // namespace platform
