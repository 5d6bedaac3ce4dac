/*
 * Builds the settings string afresh from the stored preferences on each call, then hands it over.
 */
#include "creative/copysettingsbutton.h"

#include "creative/SettingsString.h"
#include "platform/device/Clipboard.h"

namespace creative {

void copysettingsbutton::copysettings() {
    platform::setClipboardText(settingsString(prefs()));
}

}  // namespace creative
