// The record of which menu panel is open: "menu", "shop", "gift", "settings"
// or "credits". The panels' buttons show and hide the panels themselves; the
// banner rules read this name every frame.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace menus {

class MenuController : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(MenuController)

    std::string currentPanel = "menu";
    platform::Ref<platform::GameObject> canvas;

    void Shop() { currentPanel = "shop"; }
    void Gift() { currentPanel = "gift"; }
    void Settings() { currentPanel = "settings"; }
    void Credits() { currentPanel = "credits"; }
    void Menu() { currentPanel = "menu"; }

    void describe(platform::Description& out) const override;
};

}  // namespace menus
