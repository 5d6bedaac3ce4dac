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

}  // namespace scoring
