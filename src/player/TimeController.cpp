#include "player/TimeController.h"

#include "platform/core/Time.h"
#include "player/Playercontroller.h"

namespace player {

Playercontroller* TimeController::pilot(const platform::Ref<platform::GameObject>& plane) const {
    return plane ? plane->getComponent<Playercontroller>() : nullptr;
}

void TimeController::start() {
    if (auto* p = pilot(player1)) {
        player1Joystick = p->joystick;
        player1SpecialButton = p->powerbutton;
    }
    if (auto* p = pilot(player2)) {
        player2Joystick = p->joystick;
        player2SpecialButton = p->powerbutton;
    }
}

void TimeController::lateUpdate() {
    Playercontroller* one = pilot(player1);
    Playercontroller* two = pilot(player2);
    Playercontroller* both[] = {one, two};
    // No pause check here: the shared clock is set every frame, so a player
    // who pauses stops only their own stick while the other flies on.
    for (Playercontroller* p : both) {
        if (!p) continue;
        // An empty quota keeps the state it had.
        if (p->isControlling) {
            p->slomostate = false;
        } else if (p->SlomoQuota > 0.0f) {
            p->slomostate = true;
        }
    }
    const bool slow = (one && one->slomostate) || (two && two->slomostate);
    time().timeScale = slow && one ? one->slowdownfactor : 1.0f;
    for (Playercontroller* p : both) {
        if (p && p->SlomoQuota == 0.0f) p->slomostate = false;
    }
    for (Playercontroller* p : both) {
        if (p && p->SlomoQuota > 0.0f && p->slomostate) p->SlomoQuota -= time().deltaTime;
    }
    if (player1SpecialButton && one) player1SpecialButton->setActive(!one->isControlling);
    if (player2SpecialButton && two) player2SpecialButton->setActive(!two->isControlling);
}

}  // namespace player
