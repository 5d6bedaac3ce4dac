#include "scoring/canvasposition.h"

#include "platform/ui/RectTransform.h"

namespace scoring {

platform::Vec3 canvasPosition(const platform::GameObject& object) {
    const platform::Vec3 position = object.transform().position();
    if (const auto* rect = object.getComponent<platform::RectTransform>()) {
        return platform::Vec3(rect->rect().centre(), position.z);
    }
    return position;
}

platform::Vec2 canvasPointOf(const platform::Canvas& canvas, const platform::Camera& camera,
                             platform::Vec2 world) {
    const float scale = canvas.pixelsPerUnit();
    // An invalid camera puts every point at the screen's centre.
    const platform::Vec2 screen = camera.worldToDrawn(world);
    if (!(scale > 0.0f)) return {};
    // Screen pixels run down from the top; canvas units run up from the bottom.
    const platform::Vec2 origin = canvas.pixelOrigin();
    return {(screen.x - origin.x) / scale, (origin.y - screen.y) / scale};
}

}  // namespace scoring
