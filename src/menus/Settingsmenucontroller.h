// The in-game menu's two pages: its main page and its settings page, the
// open one remembered in "atsetting" (so a game closed on the settings page
// opens on it again).
#pragma once

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace menus {

class Settingsmenucontroller : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(Settingsmenucontroller)

    platform::Ref<platform::GameObject> Mainmenu;
    platform::Ref<platform::GameObject> Settingmenu;

    void update() override;
    void changetosetting(bool tosetting);
    // Stores any float the scene's bindings name.
    void setfloatstat(std::string_view playerprefkey, float value);
    void returntogame();
};

}  // namespace menus
