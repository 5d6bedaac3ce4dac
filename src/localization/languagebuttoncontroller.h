// The language toggle: a click switches between "en" and "zh" (any other stored value goes to
// "en"), and the label names the language in force: "A" for English, "中" otherwise.
#pragma once

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace localization {

class languagebuttoncontroller : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(languagebuttoncontroller)

    static constexpr std::string_view kEnglishLabel = "A";
    static constexpr std::string_view kChineseLabel = "中";

    // Scene: the object that carries the Fontcontroller.
    platform::Ref<platform::GameObject> fontcontroller;
    // Scene: the button's label.
    platform::Ref<platform::Text> text;

    // Stores "en" when no language has ever been stored.
    void start() override;
    void update() override;

    // The button's click.
    void Changelanguage();

    void describe(platform::Description& out) const override;
};

}  // namespace localization
