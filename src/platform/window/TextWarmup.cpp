#include "platform/window/TextWarmup.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// The canvas that draws `object`: the nearest one on it or above it. Like
// every read here it leaves the objects' look-up memory alone, which this
// thread must not fill.
const Canvas* canvasOf(const GameObject& object) {
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (const Canvas* canvas = at->peekComponent<const Canvas>()) return canvas;
    }
    return nullptr;
}

bool plainAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

void warmTexts(FontLibrary& fonts, const Scene& scene) {
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy()) continue;
        const Text* label = object->peekComponent<const Text>();
        if (label == nullptr || label->text.empty() || !plainAscii(label->text)) continue;
        const Canvas* canvas = canvasOf(*object);
        // A world-space canvas's scale follows the camera, which the first
        // frame may still move.
        if (canvas == nullptr || canvas->worldSpace) continue;
        // As the canvas's painter sizes it (TextDrawing's canvasFont).
        const long pixels = std::lround(label->fontSize * canvas->pixelsPerUnit());
        if (pixels < 1 || pixels > FontLibrary::kMaxPixelSize) continue;
        TTF_Font* font = fonts.font(label->family(), static_cast<int>(pixels));
        if (font == nullptr) continue;
        SDL_Surface* cut =
            TTF_RenderUTF8_Blended(font, label->text.c_str(), SDL_Color{255, 255, 255, 255});
        SDL_FreeSurface(cut);
    }
}

}  // namespace platform
