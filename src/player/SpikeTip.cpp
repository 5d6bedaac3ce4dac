/*
 * Logs a trigger contact when the other object itself carries a Planephysics, and ignores the
 * rest.
 */
#include "player/SpikeTip.h"

#include "enemies/Planephysics.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace player {

void SpikeTip::onTriggerEnter(const platform::Contact& contact) {
    if (contact.other.getComponent<enemies::Planephysics>()) platform::Log::info("hit a plane");
}

}  // namespace player
