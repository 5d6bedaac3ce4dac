/*
 * Fills the label once, at start; a missing label is skipped.
 */
#include "menus/VersionNum.h"

#include <string>

#include "platform/device/Version.h"

namespace menus {

void VersionNum::start() {
    if (versionText) versionText->text = "Ver " + std::string(platform::versionString());
}

}  // namespace menus
