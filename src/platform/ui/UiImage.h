// An image on the canvas: a named picture (or a plain rectangle when no name
// is given) tinted by a colour with alpha, stretched over its RectTransform or
// fitted into it, and cut by a fill amount for bars and gauges.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/render/Color.h"
#include "platform/ui/CanvasGraphic.h"

namespace platform {

enum class FillMethod { Horizontal, Vertical };
// Where the fill starts: Start is the left or bottom edge, End the right or top.
enum class FillOrigin { Start, End };

class UiImage : public Component, public CanvasGraphic {
  public:
    SKYLULL_COMPONENT(UiImage)

    // A PictureLibrary name; empty draws a rectangle of `color`.
    std::string picture;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // 0..1 of the image shown, from `fillOrigin` along `fillMethod`.
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Start;
    // Keep the picture's width to height, centred in the rectangle.
    bool preserveAspect = false;

    // `color` with the look of a button on the same object (held, disabled).
    Color drawnColor() const;

    void draw(CanvasPainter& painter) override;
    void describe(Description& out) const override;
};

}  // namespace platform
