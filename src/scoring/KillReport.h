// Tells the run's scoreboard about a kill once its points are known: the
// tally counts it and the popups show its points where it happened. The
// scoreboard is the player's plane that earned the points (the destroyed
// plane's `player`); it need not carry either part.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace scoring {

// `scoreboard` may be null; a kill worth no points is neither counted nor shown.
void reportKill(platform::GameObject* scoreboard, int points, platform::Vec2 where);

}  // namespace scoring
