/*
 * Copies the leader's own shown flag to the follower late in the frame, calling setActive() only
 * when the two differ.
 */
#include "platform/core/ShownWith.h"

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"

namespace platform {

void ShownWith::lateUpdate() {
    if (!leader || !follower) return;
    if (follower->activeSelf() != leader->activeSelf()) follower->setActive(leader->activeSelf());
}

void ShownWith::describe(Description& out) const {
    out.field("leader", leader.get());
    out.field("follower", follower.get());
}

}  // namespace platform
