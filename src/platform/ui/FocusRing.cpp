/*
 * Draws a pulsing outline around the focused widget of each scope that shows its ring. One glow
 * strength is worked out per call from the painter's clock, then the scene's objects are walked
 * and two nested frames painted per ring. No state is kept here; ringShown() on the scope decides.
 */
#include "platform/ui/FocusRing.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

// The glow breathes about once a second, between these shares of the ring's alpha.
constexpr double kPulsesPerSecond = 1.0;
constexpr float kGlowLow = 0.15f;
constexpr float kGlowHigh = 0.45f;

Rect grown(const Rect& r, float by) {
    return {r.min - Vec2{by, by}, r.max + Vec2{by, by}};
}

// A frame `width` wide just inside `outer`.
void frame(CanvasPainter& painter, const Rect& outer, float width, Color colour) {
    // The side strips span only the height between the top and bottom ones, so no corner is
    // painted twice, which would show with a translucent colour.
    const Rect inner = grown(outer, -width);
    painter.fill({outer.min, {outer.max.x, inner.min.y}}, colour);
    painter.fill({{outer.min.x, inner.max.y}, outer.max}, colour);
    painter.fill({{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}}, colour);
    painter.fill({{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}, colour);
}

}  // namespace

void drawFocusRings(CanvasPainter& painter, Scene& scene) {
    const double phase = std::sin(painter.realTime * kPulsesPerSecond * 2.0 * 3.14159265358979);
    // Maps the sine's -1 to 1 onto the glow range: 0.15 at the lowest, 0.30 midway, 0.45 at the
    // peak.
    const float glow = kGlowLow + (kGlowHigh - kGlowLow) * static_cast<float>(0.5 + 0.5 * phase);
    for (const auto& object : scene.objects()) {
        const auto* scope = object->getComponent<FocusScope>();
        if (!scope || !scope->ringShown() || !object->activeInHierarchy()) continue;
        // ringShown() is true only with a focused widget, so focused() is not null here.
        const GameObject& widget = scope->focused()->gameObject();
        const auto* area = widget.getComponent<RectTransform>();
        const Canvas* canvas = area ? area->canvas() : nullptr;
        if (!canvas || !widget.activeInHierarchy() || widget.destroyed()) continue;
        painter.setMapping(canvas->pixelOrigin(), canvas->pixelsPerUnit());
        // The ring fills 2 to 5 units outside the widget and the glow 5 to 8, so they meet without
        // overlapping.
        const Rect ring = grown(area->rect(), kFocusRingGap + kFocusRingWidth);
        frame(painter, ring, kFocusRingWidth, scope->ringColour);
        const Color faint = scope->ringColour.withAlpha(scope->ringColour.a * glow);
        frame(painter, grown(ring, kFocusGlowWidth), kFocusGlowWidth, faint);
    }
}

}  // namespace platform
