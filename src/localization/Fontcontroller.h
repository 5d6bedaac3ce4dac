// Owns the font of the language in force, one per scene on the object named "Canvas": it
// follows the stored "language" every frame and reloads the text table whenever the language
// changes, so every translated text and font has switched by the next frame.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace localization {

class Fontcontroller : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(Fontcontroller)

    // Font family names. The defaults are the families the game ships for "en" and "zh".
    std::string enfont;
    std::string zhfont;
    // Stays as it is while the stored language is neither "en" nor "zh".
    std::string currentfont;
    // Kept for the scene's author; nothing reads it.
    std::string defaultlanguage;

    Fontcontroller();

    void start() override;
    void update() override;

    // Stores `language` as the language, then picks its font and reloads the table.
    void changelanguage(const std::string& language);

    // Gives `text` the font in use.
    void applyCurrentFont(platform::Text& text) const;
    // The Fontcontroller on `object`, or nullptr when the object is gone or has none.
    static Fontcontroller* on(const platform::Ref<platform::GameObject>& object);

    void describe(platform::Description& out) const override;

  private:
    void selectFont();
};

}  // namespace localization
