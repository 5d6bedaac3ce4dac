// The volume settings: two sliders that start at the stored volumes and
// store a new value as soon as they move (the sounds follow the stored
// volumes every frame, so a change is heard at once).
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/Slider.h"

namespace menus {

class Settingscontroller : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(Settingscontroller)

    platform::Ref<platform::Slider> bgm;
    platform::Ref<platform::Slider> sfx;

    void start() override;
    void changebgm(float volume);
    void changesfx(float volume);
};

}  // namespace menus
