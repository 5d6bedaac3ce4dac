// A scene that only leads on: on creation it asks for the scene named by
// `sceneName`, which loads at the end of the first frame. "SampleScene", where
// the in-game settings menu's return button goes, is such a scene and leads
// back to the menu.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace menus {

class LoadSceneOnStart : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(LoadSceneOnStart)

    std::string sceneName;

    void start() override;
    void describe(platform::Description& out) const override;
};

}  // namespace menus
