// Keeps a text that is not translated (numbers, names) in the font of the language in force,
// so it matches the translated texts around it.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace localization {

class Fontchanger : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(Fontchanger)

    // The text widget on the same object, taken on creation.
    platform::Ref<platform::Text> text;
    // Scene: the object that carries the Fontcontroller.
    platform::Ref<platform::GameObject> fontcontroller;

    void start() override;
    void update() override;

    void describe(platform::Description& out) const override;
};

}  // namespace localization
