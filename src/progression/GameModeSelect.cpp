/*
 * The stored position leads: the arrows change only that number, update turns it into a scene
 * name, and play loads the stored name. The same name serves as the label's text id.
 */
#include "progression/GameModeSelect.h"

#include "localization/I18nTextTranslator.h"
#include "platform/engine/Engine.h"
#include "progression/Picker.h"
#include "shared/PrefKeys.h"
#include "shared/SceneNames.h"

namespace progression {
namespace keys = shared::keys;

void GameModeSelect::update() {
    if (playbuttontext) {
        if (auto* label = playbuttontext->getComponent<localization::I18nTextTranslator>()) {
            label->TextId = read(prefs(), keys::gamemodeplayerpref);
        }
    }
    const int position = read(prefs(), keys::gamemodenum);
    // Positions other than 1 and 2 keep the stored name, so a larger totalgamemodes needs a
    // matching line here.
    if (position == 1) write(prefs(), keys::gamemodeplayerpref, shared::kArcade);
    if (position == 2) write(prefs(), keys::gamemodeplayerpref, shared::kCreative);
}

void GameModeSelect::clickleft() {
    write(prefs(), keys::gamemodenum, stepLeft(read(prefs(), keys::gamemodenum), totalgamemodes));
}

void GameModeSelect::clickright() {
    write(prefs(), keys::gamemodenum, stepRight(read(prefs(), keys::gamemodenum), totalgamemodes));
}

void GameModeSelect::play() {
    engine().loadScene(read(prefs(), keys::gamemodeplayerpref));
}

}  // namespace progression
