// A label: UTF-8 text in a font, drawn inside its object's RectTransform with
// one of nine alignments, optionally wrapped at the rectangle's width. The
// same text at the same size is rasterised once and then reused every frame.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/render/Color.h"
#include "platform/ui/CanvasGraphic.h"
#include "platform/ui/TextStyle.h"

namespace platform {

class Text : public Component, public CanvasGraphic {
  public:
    SKYLULL_COMPONENT(Text)

    std::string text;
    // Empty: the family of `language` ("en" when that is empty too).
    std::string fontFamily;
    std::string language;
    // In canvas units; the pixel size follows the screen.
    float fontSize = 24.0f;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    TextAlignment alignment = TextAlignment::UpperLeft;
    // Break lines at the rectangle's width (line breaks in the text always count).
    bool wrap = false;
    // The height of the block as it was last drawn, in canvas units (0 until
    // it is drawn).
    float drawnHeight = 0.0f;

    std::string_view family() const { return resolveFontFamily(fontFamily, language); }

    void draw(CanvasPainter& painter) override;
    void describe(Description& out) const override;
};

}  // namespace platform
