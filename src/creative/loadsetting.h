// The settings field of the creative screen: a settings string typed or
// pasted into it replaces all thirty creative values at once and makes the
// nine slider groups show them. Text that is not a whole settings string
// changes nothing and says why in the log, so a slip of the finger never
// leaves half a set-up behind.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace creative {

class loadsetting : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(loadsetting)

    // The objects that carry the nine slider groups, in string order.
    platform::Ref<platform::GameObject> maxacc;
    platform::Ref<platform::GameObject> termvel;
    platform::Ref<platform::GameObject> gravity;
    platform::Ref<platform::GameObject> planemaxacc;
    platform::Ref<platform::GameObject> planetermvel;
    platform::Ref<platform::GameObject> planegravity;
    platform::Ref<platform::GameObject> missilemaxacc;
    platform::Ref<platform::GameObject> missiletermvel;
    platform::Ref<platform::GameObject> missilegravity;

    void entersetting(const std::string& text);

    void describe(platform::Description& out) const override;
};

}  // namespace creative
