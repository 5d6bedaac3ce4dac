/*
 * Reports the cell size shared by the group's tiles for descriptions.
 */
#include "player/Backgroundsgroupcontroller.h"

#include "platform/core/Description.h"

namespace player {

void Backgroundsgroupcontroller::describe(platform::Description& out) const {
    out.field("offset", offset);
}

}  // namespace player
