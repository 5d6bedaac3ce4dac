// A slider on a settings page that shows one stored float setting and stores
// every change through the page's `setfloatstat`, under `playerprefkey`. It
// shows `defaultValue` while the key is absent and writes nothing until the
// player moves it.
#pragma once

#include <string>

#include "menus/Settingsmenucontroller.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Slider.h"

namespace menus {

class FloatSettingSlider : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(FloatSettingSlider)

    // The slider, on this behaviour's own object (the change handler lives as long as both).
    platform::Ref<platform::Slider> slider;
    platform::Ref<Settingsmenucontroller> settingsmenu;
    std::string playerprefkey;
    float defaultValue = 1.0f;

    void start() override;
    void describe(platform::Description& out) const override;
};

}  // namespace menus
