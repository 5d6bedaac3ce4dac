// Small helpers for scene builders that lay out canvas widgets.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Scene.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace scenes {

struct Placement {
    platform::Vec2 anchorMin{0.5f, 0.5f};
    platform::Vec2 anchorMax{0.5f, 0.5f};
    platform::Vec2 pivot{0.5f, 0.5f};
    platform::Vec2 position;
    platform::Vec2 size{100.0f, 100.0f};

    // Anchored at one point of the parent (0..1 on each axis).
    static Placement at(platform::Vec2 anchor, platform::Vec2 position, platform::Vec2 size) {
        return {anchor, anchor, anchor, position, size};
    }
    // Covering the whole parent.
    static Placement fill() { return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}}; }
};

platform::GameObject& widget(platform::Scene& scene, platform::GameObject& parent, std::string name,
                             const Placement& placement);
platform::UiImage& image(platform::Scene& scene, platform::GameObject& parent, std::string name,
                         const Placement& placement, std::string picture,
                         platform::Color color = {1.0f, 1.0f, 1.0f, 1.0f});
platform::Text& label(platform::Scene& scene, platform::GameObject& parent, std::string name,
                      const Placement& placement, std::string text, float fontSize,
                      platform::TextAlignment alignment = platform::TextAlignment::MiddleCentre,
                      platform::Color color = {1.0f, 1.0f, 1.0f, 1.0f});
// A label that shows the language table's text for `textId` every frame.
platform::Text& translatedLabel(platform::Scene& scene, platform::GameObject& parent,
                                std::string name, const Placement& placement, std::string textId,
                                float fontSize, platform::Color color = {1.0f, 1.0f, 1.0f, 1.0f});
// "Screens": an empty canvas fitted to the screen that draws over the scene's
// "Canvas", for the screens laid over play (pause, game over, tuning), which
// must fit any shape of screen whatever the flight's interface does.
platform::GameObject& screensCanvas(platform::Scene& scene);
// "Sticks": an empty canvas that keeps 800 units across the screen whatever
// its shape, under the scene's "Canvas", for the thumbs' controls (sticks and
// power buttons), whose rules are measured across the width (x = 400 is the
// middle, the power button's corners).
platform::GameObject& sticksCanvas(platform::Scene& scene);

// The child that holds a button's caption.
inline constexpr std::string_view kCaptionName = "Text";

// A button with a picture and, when `caption` is not empty, a centred label.
platform::Button& button(platform::Scene& scene, platform::GameObject& parent, std::string name,
                         const Placement& placement, std::string picture, platform::Color color,
                         std::string caption = {}, float fontSize = 28.0f);
// A button whose caption is the language table's text for `textId`.
platform::Button& translatedButton(platform::Scene& scene, platform::GameObject& parent,
                                   std::string name, const Placement& placement,
                                   std::string picture, platform::Color color, std::string textId,
                                   float fontSize = 28.0f);
// The caption of a button made by button() with a caption, or by
// translatedButton().
platform::Text& caption(const platform::Button& button);

// Lets the keyboard and a pad work `panel` (see platform::FocusScope), in the
// game's focus colour, starting on `first` (the scope's own choice when null).
platform::FocusScope& keyboardPanel(platform::GameObject& panel,
                                    platform::Component* first = nullptr);

}  // namespace scenes
