/*
 * Describes the open panel by name and leaves out the canvas reference.
 */
#include "menus/MenuController.h"

#include "platform/core/Description.h"

namespace menus {

void MenuController::describe(platform::Description& out) const {
    out.field("currentPanel", currentPanel);
}

}  // namespace menus
