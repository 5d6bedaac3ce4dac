#include "player/bulletbehaviour.h"

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"

namespace player {

void bulletbehaviour::describe(platform::Description& out) const {
    out.field("owner", owner.get());
    out.field("damage", damage);
    out.field("speed", speed);
    out.field("range", range);
    out.field("direction", direction);
    out.field("knockback", knockback);
}

}  // namespace player
