#include "scoring/PointsPopup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "scoring/canvasposition.h"

namespace scoring {

namespace {

// Texts are rasterised with their colour, so the fade goes in this many
// steps: every popup of the same points then reuses the same few textures
// instead of a fresh one each frame.
constexpr float kFadeSteps = 10.0f;

}  // namespace

void PointsPopup::start() {
    place(0.0f);
}

void PointsPopup::lateUpdate() {
    age_ += time().unscaledDeltaTime;
    const float t = seconds > 0.0f ? std::min(age_ / seconds, 1.0f) : 1.0f;
    if (t >= 1.0f || !text || !rect || !camera || !canvas) {
        scene().destroy(gameObject());
        return;
    }
    place(t);
}

void PointsPopup::place(float t) {
    if (!text || !rect || !camera || !canvas) return;
    // Quick off the mark, easing to a stop: the number jumps out of the blast.
    const float lift = rise * (1.0f - (1.0f - t) * (1.0f - t));
    const platform::Vec2 at = canvasPointOf(*canvas, *camera, where) + platform::Vec2{0.0f, lift};
    // Kept whole on the screen, so a kill at its edge still shows its points.
    const platform::Rect screen = rect->parentRect();
    const platform::Vec2 half = rect->sizeDelta * 0.5f;
    const auto inside = [](float v, float low, float high) {
        return std::clamp(v, low, std::max(low, high));
    };
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    rect->anchoredPosition =
        platform::Vec2{inside(at.x, screen.min.x + half.x, screen.max.x - half.x),
                       inside(at.y, screen.min.y + half.y, screen.max.y - half.y)} -
        screen.min;
    // Fully solid for the first half, then fading out.
    const float fade =
        std::ceil(std::clamp(2.0f * (1.0f - t), 0.0f, 1.0f) * kFadeSteps) / kFadeSteps;
    text->color = color.withAlpha(color.a * fade);
}

void PointsPopup::describe(platform::Description& out) const {
    out.field("text", text ? text->text : std::string());
    out.field("where", where);
    out.field("age", age_);
}

}  // namespace scoring
