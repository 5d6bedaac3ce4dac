// A translated label: every frame its text widget shows the table's text for `TextId` in the
// font of the language in force. On an object named "slider title" or "range Text" the label
// is a title and also shows the float stored under its own id ("Highscore": the best score,
// with the new-record wording while `newhighscore` is set). An id the table does not hold
// leaves the text as it was.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace localization {

class I18nTextTranslator : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(I18nTextTranslator)

    // Shows the device language code instead of a table text.
    static constexpr std::string_view kISOCodeId = "ISOCode";
    static constexpr std::string_view kHighscoreId = "Highscore";
    // Put before "Highscore" for the new-record wording.
    static constexpr std::string_view kNewPrefix = "New";

    std::string TextId;
    // Set on creation from the object's name.
    bool istitle = false;
    // The text widget on the same object, taken on creation.
    platform::Ref<platform::Text> text;
    // The object named "Canvas", taken on creation.
    platform::Ref<platform::GameObject> fontcontroller;
    bool newhighscore = false;

    void start() override;
    void update() override;

    void changenewhighscore(bool istrue) { newhighscore = istrue; }

    void describe(platform::Description& out) const override;

  private:
    void show(const std::string& shown);
};

}  // namespace localization
