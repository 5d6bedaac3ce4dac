// What a destroyed enemy plane's kill credit is worth: a point for "bullet",
// "missile" and "player" while the player still flies (health 0 or more); in
// "Arcade" also a combo step for the first two, and the end of the chain for
// "player". "plane" and no credit give nothing.
#pragma once

#include <string>

#include "scoring/PlayerView.h"

namespace scoring {

class Combo;

// `combo` may be null (no combo in this scene, or none handed over); the
// point is given all the same. Returns the points the kill added to the score,
// combo bonus included: 0 for a kill that scores nothing.
int creditKill(PlayerView& player, Combo* combo, const std::string& credit, bool arcade);

}  // namespace scoring
