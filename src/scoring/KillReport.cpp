/*
 * Looks up RunTally and KillPoints separately on the scoreboard, so a missing one does not keep
 * the other from hearing of the kill.
 */
#include "scoring/KillReport.h"

#include "scoring/KillPoints.h"
#include "scoring/RunTally.h"

namespace scoring {

void reportKill(platform::GameObject* scoreboard, int points, platform::Vec2 where) {
    if (!scoreboard || points <= 0) return;
    if (auto* tally = scoreboard->getComponent<RunTally>()) tally->credited(points);
    if (auto* popups = scoreboard->getComponent<KillPoints>()) popups->pop(points, where);
}

}  // namespace scoring
