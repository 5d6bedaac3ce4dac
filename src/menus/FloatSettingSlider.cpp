#include "menus/FloatSettingSlider.h"

#include "platform/core/Description.h"
#include "platform/engine/Engine.h"

namespace menus {

void FloatSettingSlider::start() {
    if (!slider) return;
    const platform::PreferenceStore& store = prefs();
    // Shown before the handler is added, so showing the stored value stores nothing.
    slider->setValue(store.hasKey(playerprefkey) ? store.getFloat(playerprefkey) : defaultValue);
    slider->onValueChanged.add([this](float value) {
        if (settingsmenu) settingsmenu->setfloatstat(playerprefkey, value);
    });
}

void FloatSettingSlider::describe(platform::Description& out) const {
    out.field("playerprefkey", playerprefkey);
    out.field("defaultValue", defaultValue);
}

}  // namespace menus
