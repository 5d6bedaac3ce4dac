/*
 * Reads the stored side into mode at the start, then writes it back every frame and uses the
 * stored word as the label's text id. Changecontrol moves only the number; the next update stores
 * and shows it.
 */
#include "player/controlsetting.h"

#include "localization/I18nTextTranslator.h"
#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "shared/PrefKeys.h"

namespace player {

namespace keys = shared::keys;

namespace {
constexpr const char* kModeNames[] = {"automatic", "left", "right"};
constexpr int kModes = 3;
}  // namespace

void controlsetting::start() {
    const std::string& control = read(prefs(), keys::control);
    for (int m = 1; m <= kModes; ++m) {
        if (control == kModeNames[m - 1]) mode = m;
    }
}

void controlsetting::update() {
    // While mode is 0, an unknown stored value stays untouched; the first press makes it 1.
    if (mode >= 1 && mode <= kModes) write(prefs(), keys::control, kModeNames[mode - 1]);
    if (!buttontext) return;
    if (auto* translator = buttontext->getComponent<localization::I18nTextTranslator>()) {
        translator->TextId = read(prefs(), keys::control);
    }
}

void controlsetting::Changecontrol() {
    mode = mode < kModes ? mode + 1 : 1;
}

void controlsetting::describe(platform::Description& out) const {
    out.field("mode", mode);
}

}  // namespace player
