// The copy button of the creative screen: puts the settings string of the
// stored creative values on the system clipboard, replacing what was there.
#pragma once

#include "platform/core/Behaviour.h"

namespace creative {

class copysettingsbutton : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(copysettingsbutton)

    void copysettings();
};

}  // namespace creative
