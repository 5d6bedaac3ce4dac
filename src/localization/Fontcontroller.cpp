/*
 * Picks one of two font families from the stored language and reads that preference again every
 * frame, so the font follows it without a call. The text table is reloaded here only at start and
 * in changelanguage, so a language change goes through changelanguage to switch both together.
 */
#include "localization/Fontcontroller.h"

#include "localization/I18n.h"
#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextStyle.h"
#include "shared/PrefKeys.h"

namespace localization {

// Members initialise in declaration order, so enfont must stay declared before currentfont, which
// copies it.
Fontcontroller::Fontcontroller()
    : enfont(platform::fontFamilyForLanguage("en")),
      zhfont(platform::fontFamilyForLanguage("zh")),
      currentfont(enfont) {}

void Fontcontroller::start() {
    selectFont();
    I18n::LoadLanguage(engine().prefs());
}

void Fontcontroller::update() {
    selectFont();
}

void Fontcontroller::changelanguage(const std::string& language) {
    // Written first, because selectFont and LoadLanguage both read the language back from the
    // preferences.
    shared::write(engine().prefs(), shared::keys::language, language);
    selectFont();
    I18n::LoadLanguage(engine().prefs());
}

void Fontcontroller::applyCurrentFont(platform::Text& text) const {
    if (text.fontFamily != currentfont) text.fontFamily = currentfont;
}

Fontcontroller* Fontcontroller::on(const platform::Ref<platform::GameObject>& object) {
    return object ? object->getComponent<Fontcontroller>() : nullptr;
}

void Fontcontroller::selectFont() {
    const std::string& language = shared::read(engine().prefs(), shared::keys::language);
    if (language == "en") {
        currentfont = enfont;
    } else if (language == "zh") {
        currentfont = zhfont;
    }
}

void Fontcontroller::describe(platform::Description& out) const {
    out.field("enfont", enfont);
    out.field("zhfont", zhfont);
    out.field("currentfont", currentfont);
    out.field("defaultlanguage", defaultlanguage);
}

}  // namespace localization
