/*
 * Keeps the language button's label and font in step with the stored language and passes clicks on
 * to the Fontcontroller. update() polls the preference every frame, so a change made anywhere
 * shows on the next update without a notification. Changelanguage() writes nothing itself: it
 * hands the new code to the Fontcontroller.
 */
#include "localization/languagebuttoncontroller.h"

#include "localization/Fontcontroller.h"
#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "shared/PrefKeys.h"

namespace localization {

namespace keys = shared::keys;

void languagebuttoncontroller::start() {
    platform::PreferenceStore& prefs = engine().prefs();
    if (read(prefs, keys::language).empty()) write(prefs, keys::language, "en");
    // Only warns: update() and Changelanguage() make their own checks, so a missing part stops
    // just the work that needs it.
    if (!text || !Fontcontroller::on(fontcontroller)) {
        platform::Log::warning("languagebuttoncontroller on \"" + gameObject().name +
                               "\": it needs its label and a fontcontroller object with a "
                               "Fontcontroller; what is missing is left alone");
    }
}

void languagebuttoncontroller::update() {
    if (!text) return;
    if (const Fontcontroller* fonts = Fontcontroller::on(fontcontroller)) {
        fonts->applyCurrentFont(*text);
    }
    const std::string_view label =
        read(engine().prefs(), keys::language) == "en" ? kEnglishLabel : kChineseLabel;
    // Compared first so that the string is assigned only when the language has changed, not every
    // frame.
    if (text->text != label) text->text = label;
}

void languagebuttoncontroller::Changelanguage() {
    Fontcontroller* fonts = Fontcontroller::on(fontcontroller);
    if (!fonts) {
        platform::Log::warning("languagebuttoncontroller on \"" + gameObject().name +
                               "\": no Fontcontroller on its fontcontroller object; the language "
                               "stays as it is");
        return;
    }
    // With "en" stored this asks for "zh"; the label is left to update().
    fonts->changelanguage(read(engine().prefs(), keys::language) == "en" ? "zh" : "en");
}

void languagebuttoncontroller::describe(platform::Description& out) const {
    out.field("fontcontroller", fontcontroller.get());
}

}  // namespace localization
