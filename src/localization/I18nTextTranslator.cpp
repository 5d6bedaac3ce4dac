/*
 * Rebuilds a label's text every frame from the translation table, the preferences and the object's
 * role, which start settles from its name. Each update sets the font first, then takes one of four
 * paths: device code, plain text, high score or titled value. Nothing is cached between frames, so
 * a reloaded table or a changed number appears at the next update.
 */
#include "localization/I18nTextTranslator.h"

#include "localization/Fontcontroller.h"
#include "localization/I18n.h"
#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/text/FloatText.h"
#include "platform/ui/Text.h"
#include "shared/ObjectNames.h"
#include "shared/PrefKeys.h"

namespace localization {

void I18nTextTranslator::start() {
    text = gameObject().getComponent<platform::Text>();
    istitle = gameObject().name == shared::names::kSliderTitle ||
              gameObject().name == shared::names::kRangeText;
    fontcontroller = scene().find(shared::names::kCanvas);
    if (!text) {
        platform::Log::warning("I18nTextTranslator on \"" + gameObject().name +
                               "\": the object has no text widget, so it shows nothing");
    } else if (!Fontcontroller::on(fontcontroller)) {
        platform::Log::warning("I18nTextTranslator on \"" + gameObject().name +
                               "\": no object named \"" + std::string(shared::names::kCanvas) +
                               "\" with a Fontcontroller, so the text keeps its font");
    }
}

void I18nTextTranslator::update() {
    if (!text) return;
    if (const Fontcontroller* fonts = Fontcontroller::on(fontcontroller)) {
        fonts->applyCurrentFont(*text);
    }
    // Handled before the table is fetched, so this label needs no language file and no entry for
    // its id.
    if (TextId == kISOCodeId) {
        show(I18n::GetLanguage());
        return;
    }
    const platform::PreferenceStore& prefs = engine().prefs();
    // Fetched anew each frame; the first label to get here in a run may trigger the load.
    const I18n::Table& fields = I18n::Fields(prefs);
    if (!istitle) {
        if (const auto it = fields.find(TextId); it != fields.end()) show(it->second);
        return;
    }
    if (TextId == kHighscoreId) {
        // With newhighscore set the key is "NewHighscore", otherwise "Highscore". Only the wording
        // changes, since the number comes from the same preference, and a space precedes it in
        // every language.
        const std::string key = newhighscore ? std::string(kNewPrefix) + TextId : TextId;
        const auto it = fields.find(key);
        if (it == fields.end()) return;
        show(it->second + " " +
             platform::formatFloat(shared::read(prefs, shared::keys::Highscore)));
        return;
    }
    const auto it = fields.find(TextId);
    if (it == fields.end()) return;
    // A title's id is also the float key of the value it names.
    const std::string value = platform::formatFloat(prefs.getFloat(TextId));
    // English needs a space before the number, so "Range" is shown as "Range " plus the value; in
    // other languages the value follows directly, and any gap must be part of the translated text.
    const bool english = shared::read(prefs, shared::keys::language) == "en";
    show(english ? it->second + " " + value : it->second + value);
}

void I18nTextTranslator::show(const std::string& shown) {
    // Runs every frame, so the widget is written only when the text really differs.
    if (text->text != shown) text->text = shown;
}

void I18nTextTranslator::describe(platform::Description& out) const {
    out.field("TextId", TextId);
    out.field("istitle", istitle);
    out.field("newhighscore", newhighscore);
    out.field("fontcontroller", fontcontroller.get());
}

}  // namespace localization
