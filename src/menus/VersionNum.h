// The menu's version label: "Ver " and the game's version.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/Text.h"

namespace menus {

class VersionNum : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(VersionNum)

    platform::Ref<platform::Text> versionText;

    void start() override;
};

}  // namespace menus
