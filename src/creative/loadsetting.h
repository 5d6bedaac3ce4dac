// The settings field of the creative screen: a settings string typed or
// pasted into it replaces all thirty creative values at once and makes the
// nine slider groups show them. A string that breaks off (too few fields, or
// one that is not a number) is imported up to that field: the groups read
// whole are loaded, the group it broke off in keeps its sliders, and the log
// names the field. Text without a comma changes nothing.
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
