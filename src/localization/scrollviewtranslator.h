// Fills the credits panel with the credits of the language in force ("en" or "zh"; any other
// stored value leaves the text as it is) in that language's font. Both credits start with six
// blank lines, so the scrolling panel opens on sky, and have the same six sections.
#pragma once

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace localization {

class scrollviewtranslator : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(scrollviewtranslator)

    static const std::string_view kEnglishCredits;
    static const std::string_view kChineseCredits;

    // Scene: the credits text inside the scrolling panel.
    platform::Ref<platform::Text> text;
    // Scene: the object that carries the Fontcontroller.
    platform::Ref<platform::GameObject> fontcontroller;

    void start() override;
    void update() override;

    void describe(platform::Description& out) const override;
};

}  // namespace localization
